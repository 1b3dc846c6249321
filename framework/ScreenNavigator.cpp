/*
 * Queues pushes and pops, applies them to a stack of names and data, and builds a screen only for
 * the entry left on top. A request posts one call to the event loop, which drains the queue and
 * then swaps the screen. The replaced screen is retired, not deleted, since its look may still be
 * bound to it. Services must be set before the first screen is built, as the factories receive
 * them by reference.
 */
#include "framework/ScreenNavigator.h"

#include "framework/RatingPrompt.h"
#include "framework/ScreenTitles.h"
#include "framework/Services.h"

#include <QQmlEngine>

ScreenNavigator::ScreenNavigator(QObject *parent) : QObject(parent) {}

ScreenNavigator::~ScreenNavigator() = default;

void ScreenNavigator::setServices(Services *services)
{
    // Without this the former rating prompt would go on reporting here; the receiver argument
    // limits the cut to this object's connections.
    if (m_services)
        disconnect(&m_services->rating, nullptr, this, nullptr);
    m_services = services;
    if (m_services)
        connect(&m_services->rating, &RatingPrompt::dialogVisibleChanged, this, &ScreenNavigator::updateDialogOpen);
    updateDialogOpen();
}

void ScreenNavigator::updateDialogOpen()
{
    const bool open = (m_services && m_services->rating.dialogVisible()) || (m_current && m_current->showsDialog());
    if (open == m_dialogOpen)
        return;
    m_dialogOpen = open;
    emit dialogOpenChanged();
}

void ScreenNavigator::registerScreen(const QString &name, const QUrl &look, Factory factory, const QMetaObject *type)
{
    m_screens.insert(name, Registered{look, std::move(factory), type});
}

QString ScreenNavigator::placeOf(const QString &name) const
{
    const auto registered = m_screens.constFind(name);
    if (registered == m_screens.cend() || !registered->type)
        return {};
    return ScreenTitle::placeOf(*registered->type);
}

void ScreenNavigator::push(const QString &name, const QVariant &data)
{
    enqueue(Request{Request::Push, Entry{name, data}, Slide::Forward});
}

void ScreenNavigator::pop(Slide slide)
{
    enqueue(Request{Request::Pop, {}, slide});
}

void ScreenNavigator::backKey()
{
    // A screen change is already on its way: the key must not pop another screen.
    if (!m_pending.empty())
        return;
    // The current screen has first say; only a key it doesn't use pops, and on the last entry asks
    // to quit.
    if (m_current && !m_current->isLeft() && m_current->backKey())
        return;
    if (m_stack.size() > 1)
        pop(Slide::Back);
    else
        emit quitRequested();
}

void ScreenNavigator::enqueue(Request request)
{
    m_pending.push_back(std::move(request));
    // One posted call drains the whole queue, and a running loop picks up new requests itself.
    if (m_processScheduled || m_processing)
        return;
    m_processScheduled = true;
    QMetaObject::invokeMethod(this, &ScreenNavigator::processPending, Qt::QueuedConnection);
}

void ScreenNavigator::processPending()
{
    m_processScheduled = false;
    // Reached when a screen's set-up runs this again; the outer loop carries out what is queued.
    if (m_processing)
        return;
    m_processing = true;
    // A new screen's set-up may itself navigate; keep going until nothing is left.
    while (!m_pending.empty()) {
        // The first request that counts sets the slide for the whole batch. With home and A
        // stacked, a pop and a push of B build only B, sliding as the pop asked; a batch of
        // unregistered names leaves this empty and the screen untouched.
        std::optional<Slide> slide;
        while (!m_pending.empty()) {
            Request request = std::move(m_pending.front());
            m_pending.pop_front();
            if (request.kind == Request::Pop) {
                if (!m_stack.empty())
                    m_stack.pop_back();
                if (!slide)
                    slide = request.slide;
            } else if (m_screens.contains(request.entry.name)) {
                m_stack.push_back(std::move(request.entry));
                if (!slide)
                    slide = Slide::Forward;
            }
        }
        if (!slide)
            continue;
        if (m_stack.empty()) {
            // Only the system leaves the last screen: a pop of it closes the game.
            m_processing = false;
            // The flag is cleared first, so a push made by a handler of this signal is scheduled
            // again.
            emit quitRequested();
            return;
        }
        showTop(*slide);
    }
    m_processing = false;
}

void ScreenNavigator::showTop(Slide slide)
{
    if (m_current) {
        m_current->leave();
        // The retired screen lives on for a while and must no longer trigger dialog updates.
        disconnect(m_current.get(), &Screen::showsDialogChanged, this, &ScreenNavigator::updateDialogOpen);
        m_retired.push_back(std::move(m_current));
        while (m_retired.size() > retiredKept) {
            m_retired.front().release()->deleteLater();
            m_retired.pop_front();
        }
    }
    const Entry &top = m_stack.back();
    // Only registered names get onto the stack, so the lookup finds a factory.
    m_current = m_screens.value(top.name).factory(*m_services, top.data);
    // The unique_ptr owns the screen; QML's garbage collector must not delete it too.
    QQmlEngine::setObjectOwnership(m_current.get(), QQmlEngine::CppOwnership);
    m_slidingBack = slide == Slide::Back;
    connect(m_current.get(), &Screen::showsDialogChanged, this, &ScreenNavigator::updateDialogOpen);
    m_current->start();
    // Cleared only after start(), so both the factory and start() can take the note, and an
    // unclaimed one goes no further.
    m_handOver.clear();
    // Before the window shows the screen: a dialog open by then keeps the keys.
    updateDialogOpen();
    emit currentScreenChanged();
}

void ScreenNavigator::releaseWithLook(QObject *look)
{
    if (m_retired.empty())
        return;
    // The newest retired screen is the one the window has just replaced. From here on only the
    // deferred deletion frees it.
    Screen *screen = m_retired.back().release();
    m_retired.pop_back();
    if (look)
        connect(look, &QObject::destroyed, screen, &QObject::deleteLater);
    else
        screen->deleteLater();
}

void ScreenNavigator::releaseRetired()
{
    // Later, so the look that showed a screen is gone before the screen is.
    for (auto &screen : m_retired)
        screen.release()->deleteLater();
    // The pointers were released above, so this drops empty entries and deletes no screen.
    m_retired.clear();
}

QUrl ScreenNavigator::currentLook() const
{
    return m_stack.empty() ? QUrl() : m_screens.value(m_stack.back().name).look;
}

QString ScreenNavigator::nameBeneathTop() const
{
    return m_stack.size() > 1 ? m_stack[m_stack.size() - 2].name : QString();
}

QStringList ScreenNavigator::stackNames() const
{
    QStringList names;
    for (const Entry &entry : m_stack)
        names.append(entry.name);
    return names;
}
