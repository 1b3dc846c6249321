#pragma once

#include "framework/Platform.h"

#include <QtGlobal>

#include <memory>
#include <optional>

// Keeps the screen on while the game is in front: the freedesktop screen-saver
// inhibit call on a Linux desktop, the window's keep-screen-on flag on Android,
// nothing elsewhere. Without a session bus it does nothing, silently.
class KeepAwakeService final : public KeepAwake
{
public:
    // Later: the requests wait for start(), so the first call to the session bus (which
    // connects to it) comes when the game has shown its first screen.
    enum class Start { Now, Later };
    explicit KeepAwakeService(Start start = Start::Now);
    ~KeepAwakeService() override;
    void setKeepAwake(bool on) override;
    // Carries out the latest request made before it; once started, requests go out at once.
    void start();

private:
    void apply(bool on);

    bool m_started;
    bool m_wanted = false;
    // Shared with the inhibit requests still on their way: an answer can come after
    // the game has gone to the background and back, or after the service has gone.
    struct State
    {
        bool on = false;
        quint64 latestRequest = 0;
        // The one inhibit the game holds; every other cookie is released as it arrives.
        std::optional<quint32> cookie;
    };
    std::shared_ptr<State> m_state = std::make_shared<State>();
};
