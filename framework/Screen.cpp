/*
 * Carries a screen from start to leaving: layout and set-up, its timers, the back button and key,
 * and the change to another screen. Each change goes through takeTheOneWayOut(), which succeeds
 * once per screen, and then through the navigator's stack. Once leave() has run, timers are
 * stopped, window size changes no longer lay the screen out, and further screen changes are
 * refused.
 */
#include "framework/Screen.h"

#include "framework/ScreenMetrics.h"
#include "framework/ScreenNavigator.h"
#include "framework/ScreenTitles.h"

#include <QGuiApplication>
#include <QInputMethod>

Screen::Screen(Services &services, QVariant dataValue, QObject *parent)
    : QObject(parent), m_services(services), m_dataValue(std::move(dataValue))
{
    connect(&services.metrics, &ScreenMetrics::changed, this, [this] {
        if (!m_left)
            layOut();
    });
    connect(&m_notice, &ScreenNotice::textChanged, this, &Screen::showsDialogChanged);
}

bool Screen::backKey()
{
    return m_notice.accept() || view1_backKeyPressedHandler();
}

void Screen::start()
{
    // Done here and not in the constructor, where a virtual call would not reach the derived
    // screen's layOut() and setUp().
    layOut();
    setUp();
}

Screen::~Screen() = default;

void Screen::markArrived()
{
    if (m_arrived || m_left)
        return;
    m_arrived = true;
    emit arrivedChanged();
}

void Screen::leave()
{
    if (m_left)
        return;
    m_left = true;
    for (auto &task : m_tasks)
        task->stop();
    // This destroys the tasks, so pointers handed out by startSingleShot() and startRepeating()
    // must not be used after leave().
    m_tasks.clear();
    onLeft();
}

QString Screen::title() const
{
    // metaObject() is virtual, so the title comes from the concrete screen class, not from Screen.
    return ScreenTitle::of(*metaObject());
}

QString Screen::windowTitle() const
{
    return ScreenTitle::windowTitle(title());
}

QString Screen::backDescription() const
{
    const QString button = backTarget();
    if (button.isEmpty())
        return {};
    const QString leads = QStringLiteral("Til %1").arg(m_services.navigator.placeOf(button));
    if (backKeyFollowsBackButton())
        return leads;
    // The stack grows with use: the back key may lead far from where the button does.
    const QString beneath = m_services.navigator.nameBeneathTop();
    // Nothing beneath means the key closes the game. With the button leading to one screen and
    // another beneath, both places are said; when they are the same, the button's alone.
    if (beneath.isEmpty())
        return spokenTogether({leads, QStringLiteral("Tilbaketasten lukker spillet")});
    if (beneath != button)
        return spokenTogether(
            {leads, QStringLiteral("Tilbaketasten går til %1").arg(m_services.navigator.placeOf(beneath))});
    return leads;
}

bool Screen::view1_backKeyPressedHandler()
{
    if (!backKeyFollowsBackButton())
        return false;
    backHanlder();
    // Once the way back is taken the key must not pop a second screen.
    return changingScreens();
}

void Screen::backHanlder()
{
    replaceWith(backTarget(), {}, Slide::Back);
}

ScreenMetrics *Screen::metrics() const
{
    return &m_services.metrics;
}

PropertyStore &Screen::store() const
{
    return m_services.store;
}

QString Screen::spokenTogether(const QStringList &texts)
{
    QStringList lines;
    // Blank texts are dropped so that no stray full stop is spoken: " Record:  5 ", "" and "Spill"
    // give "Record: 5. Spill".
    for (const QString &text : texts) {
        const QString line = text.simplified();
        if (!line.isEmpty())
            lines.append(line);
    }
    return lines.join(QStringLiteral(". "));
}

// The name is checked before the way out is taken, so an unknown screen does not use up the only
// change this one may make.
bool Screen::replaceWith(const QString &screen, const QVariant &data, Slide slide)
{
    // A screen that is not in the game must not leave the stack without this one.
    if (!m_services.navigator.hasScreen(screen) || !takeTheOneWayOut())
        return false;
    m_services.navigator.pop(slide);
    m_services.navigator.push(screen, data);
    return true;
}

bool Screen::pushOnTop(const QString &screen, const QVariant &data)
{
    if (!m_services.navigator.hasScreen(screen) || !takeTheOneWayOut())
        return false;
    m_services.navigator.push(screen, data);
    return true;
}

bool Screen::takeTheOneWayOut()
{
    // A second tap before the screen change has run must not change screens twice.
    if (m_wayOutTaken || m_left)
        return false;
    m_wayOutTaken = true;
    return true;
}

ScheduledTask *Screen::startSingleShot(std::chrono::milliseconds delay, std::function<void()> callback)
{
    // The task belongs to the screen; the caller gets a plain pointer to stop or query it, and
    // must not delete it.
    m_tasks.push_back(m_services.scheduler.singleShot(delay, [this, callback = std::move(callback)] {
        if (!m_left)
            callback();
    }));
    return m_tasks.back().get();
}

ScheduledTask *Screen::startRepeating(std::chrono::milliseconds interval, std::function<void()> callback)
{
    m_tasks.push_back(m_services.scheduler.repeating(interval, [this, callback = std::move(callback)] {
        if (!m_left)
            callback();
    }));
    return m_tasks.back().get();
}

void Screen::commitComposingText()
{
    // Without a window system (the screens' own tests) there is no keyboard to ask.
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        QGuiApplication::inputMethod()->commit();
}
