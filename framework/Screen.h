#pragma once

#include "framework/Scheduler.h"
#include "framework/ScreenMetrics.h"
#include "framework/ScreenNotice.h"
#include "framework/Services.h"

#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <vector>

class PropertyStore;

// The slide a screen change is drawn with.
enum class Slide { Forward, Back };

// Base of every screen: the behaviour behind one QML look. The navigator builds
// it with its data value, calls start() once it is on top, and leave() when it is
// popped or covered; from then on its timers are stopped and taps are ignored.
//
// A screen that places its controls itself keeps one layout value (a gadget of
// rectangles and font sizes, compared with ==) and exposes it as its `layout`
// property with the NOTIFY signal layoutChanged(); it computes it in layOut(),
// which runs before setUp() and again whenever the window's size changes.
class Screen : public QObject
{
    Q_OBJECT
    // Anonymous: looks name the concrete screen types, and a type called Screen
    // would hide QtQuick's Screen from QML's tools.
    QML_ANONYMOUS
    Q_PROPERTY(ScreenMetrics *metrics READ metrics CONSTANT)
    // The look has come fully into view: its slide, if any, has ended.
    Q_PROPERTY(bool arrived READ hasArrived NOTIFY arrivedChanged)
    // What the screen is called (framework/ScreenTitles.h): its action bar's title where it
    // has one, and the name a screen reader says as it comes. A screen class declares it
    // with Q_CLASSINFO("title", ...), or overrides title() when it is called by what it shows.
    Q_PROPERTY(QString title READ title CONSTANT)
    // The window's title while the screen is on top, which a screen reader's "read title"
    // says: "Kategorier – Quibbet".
    Q_PROPERTY(QString windowTitle READ windowTitle CONSTANT)
    // What a screen reader says beside the back button's name: where it leads, and where
    // the back key goes when that is elsewhere ("Til Kategorier").
    Q_PROPERTY(QString backDescription READ backDescription CONSTANT)
    // The notice shown in a dialog over the look, while it has a text.
    Q_PROPERTY(ScreenNotice *noticeDialog READ noticeDialog CONSTANT)
public:
    Screen(Services &services, QVariant dataValue, QObject *parent = nullptr);
    ~Screen() override;

    // Lays the screen out and sets it up; the navigator calls it once the screen is on top.
    void start();
    // The screen's initialize handler: reads the store and its data value.
    virtual void setUp() {}
    // The device's back key, as the navigator hands it on: it answers an open notice as its
    // OK does, else the screen has it (view1_backKeyPressedHandler). True when either did.
    bool backKey();
    // The device's back key while the screen is on top; true when the screen handled it,
    // else the navigator shows the screen beneath. Where the key does what the back button
    // does (backKeyFollowsBackButton) it runs backHanlder(); an open notice has taken the
    // key before.
    virtual bool view1_backKeyPressedHandler();
    // The back button: replaces the screen by backTarget(), writing nothing; a game screen
    // leaves its round. Nothing on a screen without one.
    Q_INVOKABLE virtual void backHanlder();
    // The screen shows a dialog of its own (its notice, or one of its look's), which holds
    // the keys until it closes; a screen emits showsDialogChanged() when that changes.
    virtual bool showsDialog() const { return m_notice.isShowing(); }
    // The screen's notice: a screen show()s a text in it, and the player's OK closes it.
    ScreenNotice *noticeDialog() { return &m_notice; }
    bool showsNotice() const { return m_notice.isShowing(); }

    virtual QString title() const;
    virtual QString windowTitle() const;
    // The screen the back button leads to; empty on a screen without one.
    virtual QString backTarget() const { return {}; }
    // Whether the device's back key does what the back button does; if not, the
    // navigator shows the screen beneath, or the game closes on the last one.
    virtual bool backKeyFollowsBackButton() const { return false; }
    virtual QString backDescription() const;

    void leave();
    bool isLeft() const { return m_left; }

    // The window calls it once the screen's look stands in place; a left screen stays away.
    Q_INVOKABLE void markArrived();
    bool hasArrived() const { return m_arrived; }

protected:
    // Called once when the screen is left, for parts of it that keep time of their own.
    virtual void onLeft() {}

public:
    QVariant dataValue() const { return m_dataValue; }
    // Texts a screen reader says at one go, as one line each: "Spill vunnet: 3. Record: 5".
    static QString spokenTogether(const QStringList &texts);
    ScreenMetrics *metrics() const;

signals:
    // The screen's layout value changed: the window was resized or turned.
    void layoutChanged();
    void arrivedChanged();
    void showsDialogChanged();

protected:
    // Computes the layout for the current metrics and hands it to setLayout().
    virtual void layOut() {}
    // Keeps the new layout and tells the look, only when it differs from the old one.
    template<typename Layout>
    void setLayout(Layout &current, const Layout &next)
    {
        if (current == next)
            return;
        current = next;
        emit layoutChanged();
    }

    Services &services() const { return m_services; }
    PropertyStore &store() const;
    Models &models() const { return m_services.models; }

    // A screen changes screens once: further requests, such as a second quick tap, do nothing.
    // This screen pops itself and the next one is pushed: the stack keeps its depth.
    // Both answer whether the change was asked for.
    bool replaceWith(const QString &screen, const QVariant &data = {}, Slide slide = Slide::Forward);
    // The next screen goes on top; this one stays beneath it.
    bool pushOnTop(const QString &screen, const QVariant &data = {});
    // True once this screen has asked for its screen change.
    bool changingScreens() const { return m_wayOutTaken; }

    // Timers owned by the screen: they stop when it is left and never call into a left screen.
    ScheduledTask *startSingleShot(std::chrono::milliseconds delay, std::function<void()> callback);
    ScheduledTask *startRepeating(std::chrono::milliseconds interval, std::function<void()> callback);

    // A phone keyboard still composing a word hands its last letters to the input
    // now, so a tap on a save or play button reads the whole text.
    static void commitComposingText();

    // Taps arriving after the screen was left (during its slide out) change nothing.
    bool acceptsInput() const { return !m_left; }

private:
    bool takeTheOneWayOut();

    Services &m_services;
    QVariant m_dataValue;
    bool m_left = false;
    bool m_arrived = false;
    bool m_wayOutTaken = false;
    std::vector<std::unique_ptr<ScheduledTask>> m_tasks;
    ScreenNotice m_notice;
};
