/*
 * Keeps one text, whose being non-empty is what showing means, and signals only real changes.
 */
#include "framework/ScreenNotice.h"

ScreenNotice::ScreenNotice(QObject *parent) : QObject(parent) {}

void ScreenNotice::show(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    emit textChanged();
}

void ScreenNotice::setAcceptHandler(std::function<void()> handler)
{
    // An empty handler brings back the default, where the OK closes the notice.
    m_acceptHandler = std::move(handler);
}

bool ScreenNotice::accept()
{
    if (!isShowing())
        return false;
    if (m_acceptHandler)
        m_acceptHandler();
    else
        show({});
    return true;
}
