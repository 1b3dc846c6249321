#pragma once

#include "Fakes.h"
#include "ManualScheduler.h"
#include "app/quibbet_es.h"

#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTemporaryDir>

#include <memory>

class QQuickItem;

// The whole game on test devices: a store file in a temporary data folder, a
// hand-driven clock, and, when shown, the real window offscreen.
class TestGame
{
public:
    // Empties the temporary folder and points the platform's data folder at it;
    // call before anything reads the store path.
    static void useTemporaryDataFolder(const QTemporaryDir &dir);

    TestGame();
    ~TestGame();

    quibbet_es &app() { return *m_app; }
    PropertyStore &store() { return m_app->store(); }
    Models &models() { return m_app->models(); }
    ScreenNavigator &navigator() { return m_app->navigator(); }

    // Starts up as the game does and shows the window; false if it did not come up. An
    // invalid size leaves the window at the size it takes on this platform's screen.
    bool start(QSize size = {540, 960});
    QQuickWindow *window() const { return m_window; }

    // Carries out queued navigation and waits until the slide has ended and the window
    // has laid out and drawn the result; false when that has not happened within 3 s
    // (a slide still running, no frame), which the test must treat as its failure.
    [[nodiscard]] bool settle();
    // The first item below root with this object name, shown or not.
    static QQuickItem *findNamed(QQuickItem *root, const QString &objectName);
    QQuickItem *findNamed(const QString &objectName) const;
    // The visible item a screen reader would find by this accessible name.
    QQuickItem *findAccessible(const QString &name) const;
    // The same search among the items under root, for a look shown in a window of its own.
    static QQuickItem *findAccessibleIn(QQuickItem *root, const QString &name);
    // Clicks the middle of the item like a finger would; false if it is not on screen.
    bool tap(const QString &accessibleName);
    // Swipes the screen's list, as a finger would, until the row with this accessible
    // name lies wholly in view; false if the list holds no such row.
    bool scrollTo(const QString &accessibleName);
    // Types the text with key events, as a keyboard would (Æ, Ø, Å included).
    // Into the game's window, or into another one of its windows (a dialog Qt shows apart).
    void type(const QString &text, QWindow *into = nullptr);

    ManualScheduler scheduler;
    ScriptedRandom random;
    RecordingSounds sounds;
    RecordingBrowser browser;
    RecordingKeepAwake keepAwake;

private:
    std::unique_ptr<quibbet_es> m_app;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    QQuickWindow *m_window = nullptr;
};
