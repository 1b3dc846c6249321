#pragma once

#include "framework/Screen.h"

#include <QHash>
#include <QObject>
#include <QUrl>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <deque>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

// The one stack of screens. Only the top screen is alive; the ones beneath are
// kept as their class and data value and built afresh when they come back to the
// top, so memory stays flat however deep the stack grows. Requests made inside a
// handler are queued and carried out in order once the handler has returned.
class ScreenNavigator : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Provided by the application")
    Q_PROPERTY(Screen *currentScreen READ currentScreen NOTIFY currentScreenChanged)
    Q_PROPERTY(QUrl currentLook READ currentLook NOTIFY currentScreenChanged)
    Q_PROPERTY(bool slidingBack READ slidingBack NOTIFY currentScreenChanged)
    Q_PROPERTY(int depth READ depth NOTIFY currentScreenChanged)
    // A dialog is open (the rating prompt's, or the current screen's own): it holds the
    // keys, and a screen that comes meanwhile gets them only once it has closed.
    Q_PROPERTY(bool dialogOpen READ dialogOpen NOTIFY dialogOpenChanged)
public:
    using Factory = std::function<std::unique_ptr<Screen>(Services &, const QVariant &)>;
    // Screens that left and whose looks have not been handed over yet; past this many
    // the oldest go at once, so a window that never hands over cannot grow memory.
    static constexpr std::size_t retiredKept = 4;

    explicit ScreenNavigator(QObject *parent = nullptr);
    ~ScreenNavigator() override;

    void setServices(Services *services);

    template<typename ScreenClass>
    void registerScreen(const QString &name, const QUrl &look)
    {
        registerScreen(
            name, look, [](Services &s, const QVariant &data) { return std::make_unique<ScreenClass>(s, data); },
            &ScreenClass::staticMetaObject);
    }
    // type: the class the factory builds, whose title a way back to it says; none for a
    // screen without one.
    void registerScreen(const QString &name, const QUrl &look, Factory factory, const QMetaObject *type = nullptr);
    Q_INVOKABLE bool hasScreen(const QString &name) const { return m_screens.contains(name); }
    QStringList screenNames() const { return m_screens.keys(); }
    // Where a way back to this screen leads, as said after "til" (ScreenTitle::placeOf),
    // without building it; empty for a screen that is not registered or has no title.
    QString placeOf(const QString &name) const;

    void push(const QString &name, const QVariant &data = {});
    void pop(Slide slide = Slide::Back);
    // The device's back key (Esc, Alt+Left and the mouse's back button on a desktop).
    Q_INVOKABLE void backKey();

    // Carries out the queued requests now; normally posted to the event loop.
    Q_INVOKABLE void processPending();
    bool hasPending() const { return !m_pending.empty(); }
    // The window hands over the look that showed the screen which just left; that
    // screen goes once the look is gone, so no binding of the look ever sees it missing.
    Q_INVOKABLE void releaseWithLook(QObject *look);
    // Lets every screen that left go now (for use without a window).
    void releaseRetired();

    Screen *currentScreen() const { return m_current.get(); }
    QUrl currentLook() const;
    bool slidingBack() const { return m_slidingBack; }
    int depth() const { return int(m_stack.size()); }
    bool dialogOpen() const { return m_dialogOpen; }
    QStringList stackNames() const;
    // A word for the next screen built, and for no other: what a save on the screen that
    // leaves made ("Ugle"), so the list it shows again can point it out, or the outcome the
    // two-player result says first ("Løst: HEST"). Any screen built takes it away; one
    // rebuilt later from the stack never sees it.
    void handOver(const QString &note) { m_handOver = note; }
    QString takeHandOver() { return std::exchange(m_handOver, QString()); }
    // The screen the back key shows by default: the one beneath the top; empty on the last.
    QString nameBeneathTop() const;

signals:
    void currentScreenChanged();
    void dialogOpenChanged();
    // The last screen was left by the back key: the game closes.
    void quitRequested();

private:
    struct Entry
    {
        QString name;
        QVariant data;
    };
    struct Request
    {
        enum Kind { Push, Pop } kind;
        Entry entry;
        Slide slide;
    };
    struct Registered
    {
        QUrl look;
        Factory factory;
        const QMetaObject *type = nullptr;
    };

    void enqueue(Request request);
    void showTop(Slide slide);
    void updateDialogOpen();

    Services *m_services = nullptr;
    QHash<QString, Registered> m_screens;
    std::vector<Entry> m_stack;
    std::unique_ptr<Screen> m_current;
    std::deque<std::unique_ptr<Screen>> m_retired;
    std::deque<Request> m_pending;
    bool m_processScheduled = false;
    bool m_processing = false;
    bool m_slidingBack = false;
    QString m_handOver;
    bool m_dialogOpen = false;
};
