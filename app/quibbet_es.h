#pragma once

#include "framework/Platform.h"
#include "framework/RatingPrompt.h"
#include "framework/ScreenMetrics.h"
#include "framework/ScreenNavigator.h"
#include "framework/Services.h"
#include "models/Models.h"
#include "rules/RandomSource.h"
#include "store/PropertyStore.h"

#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QWindow>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <memory>

class QQmlApplicationEngine;
class Scheduler;

// The device-facing parts the application runs on; the game passes real ones,
// tests pass their own.
struct Devices
{
    Scheduler &scheduler;
    RandomSource &random;
    SoundPlayer &sounds;
    BrowserOpener &browser;
    KeepAwake &keepAwake;
};

// The application object: owns the store and the stack of screens, keeps the
// device awake while the game is in front, sets up the rating prompt, shows the
// home screen first, and saves the store whenever the game leaves the foreground.
class quibbet_es : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(Game)
    QML_UNCREATABLE("The application object")
public:
    static const QUrl mainLook;
    static const QUrl alreadyOpenLook;
    // What a start says that finds the game open in another window that does not answer.
    static QString alreadyOpenMessage();
    // Shows that message in a small window of its own (no game runs); false when it could
    // not be shown.
    static bool showAlreadyOpen(QQmlApplicationEngine &engine, const QString &message);

    explicit quibbet_es(Devices devices, QObject *parent = nullptr);
    ~quibbet_es() override;

    // Start-up once the application object exists: awake, first screen, rating prompt.
    void initialize();
    // The same in two steps, as the game starts: what the first frame needs (awake, first
    // screen), and once that frame is out the rest (the rating prompt, which counts the
    // launch in its file and may show).
    void initializeFirstScreen();
    // Once only; a start that ends before its first frame calls it on its way out, so its
    // launch is still counted.
    void initializeAfterFirstFrame();
    // Loads the window; false when it could not be shown.
    bool show(QQmlApplicationEngine &engine);

    // The game left the foreground (or is closing): the whole store goes to the writer, which
    // writes it in the background, so a slow disk never holds the screen.
    void theDeactivateHandler();
    // The game is closing: waits until the disk holds everything asked for, at most `bound`,
    // and says on the terminal when that takes longer than `patience`. False when the bound
    // passed first (the write goes on, but the game cannot wait for it any longer).
    bool finishSaving(std::chrono::milliseconds patience = std::chrono::seconds(1),
                      std::chrono::milliseconds bound = std::chrono::seconds(20));
    void theActivateHandler();
    // Another start of the game on this data folder asked for this window.
    void bringToFront();
    // Word lists to bring in (given on the command line, dropped onto the window): the import
    // screen comes on top, each file in turn. Nothing happens while a dialog holds the keys,
    // or for what the game cannot open.
    Q_INVOKABLE void importFiles(const QList<QUrl> &files);
    // The word lists a command line names: quibbet --import FILE…, each as a file URL (a
    // relative path from the folder the game was started in). Anything else on the line is
    // ignored, as a desktop's launcher may add its own.
    static QList<QUrl> filesToImport(const QStringList &arguments);

    PropertyStore &store() { return m_store; }
    Models &models() { return m_models; }
    ScreenNavigator &navigator() { return m_navigator; }
    RatingPrompt &rating() { return m_rating; }
    ScreenMetrics &metrics() { return m_metrics; }
    Services &services() { return m_services; }

private:
    void setUpRatingPrompt();

    Devices m_devices;
    PropertyStore m_store;
    Models m_models;
    ScreenMetrics m_metrics;
    ScreenNavigator m_navigator;
    RatingPrompt m_rating;
    Services m_services;
    QPointer<QWindow> m_window;
    bool m_startedAfterFirstFrame = false;
};
