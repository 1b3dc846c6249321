#pragma once

#include "../Platform.h"

#include <QtGlobal>

// Keeps the screen on while the game is in front: the freedesktop screen-saver
// inhibit call on a Linux desktop, the window's keep-screen-on flag on Android,
// nothing elsewhere. Without a session bus it does nothing, silently.
class KeepAwakeService final : public KeepAwake
{
public:
    ~KeepAwakeService() override;
    void setKeepAwake(bool on) override;

private:
    bool m_on = false;
    quint32 m_cookie = 0;
    bool m_haveCookie = false;
};
