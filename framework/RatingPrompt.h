#pragma once

#include <QDateTime>
#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>

class BrowserOpener;
class StoreWriter;

// Our own app-store rating prompt: it counts launches and significant events in a
// small file of its own, decides when to ask, and offers its dialog to the window.
// Every set-up call answers whether it worked, so start-up can stop at the first failure.
class RatingPrompt : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Provided by the application")
    Q_PROPERTY(bool dialogVisible READ dialogVisible NOTIFY dialogVisibleChanged)
    Q_PROPERTY(QString title READ title NOTIFY textsChanged)
    Q_PROPERTY(QString message READ message NOTIFY textsChanged)
    Q_PROPERTY(QString rateLabel READ rateLabel NOTIFY textsChanged)
    Q_PROPERTY(QString declineLabel READ declineLabel NOTIFY textsChanged)
    Q_PROPERTY(QString laterLabel READ laterLabel NOTIFY textsChanged)
public:
    using Clock = std::function<QDateTime()>;

    // Beyond the significant events, a player is asked only after this many
    // launches and days of play, so a new player is never asked on day one.
    static constexpr int launchesUntilPrompt = 3;
    static constexpr int daysUntilPrompt = 2;

    RatingPrompt(QString stateFile, QUrl storePage, BrowserOpener &browser, Clock clock = {},
                 QObject *parent = nullptr);
    // Writes what is still waiting, then goes.
    ~RatingPrompt() override;
    // Waits until the file holds every count reported so far.
    void flush();

    bool isSupported() const;

    bool setEventsUntilPrompt(int events);
    void setDebugMode(bool on);
    void setAutoPrompt(bool on);
    void setDialogTitle(const QString &title);
    void setDialogMessage(const QString &message);
    void setButtonLabels(const QString &rate, const QString &decline, const QString &later);
    bool reportLaunch();
    // When an event may bring up the automatic prompt: now, or at the next showDialog()
    // asked for where no round is running.
    enum class AutoPrompt { Now, Later };
    bool reportSignificantEvent(AutoPrompt when = AutoPrompt::Now);

    bool conditionsMet() const;
    void showDialog();

    bool dialogVisible() const { return m_dialogVisible; }
    QString title() const { return m_title; }
    QString message() const { return m_message; }
    QString rateLabel() const { return m_rateLabel; }
    QString declineLabel() const { return m_declineLabel; }
    QString laterLabel() const { return m_laterLabel; }
    int significantEvents() const { return m_events; }
    int launches() const { return m_launches; }

    // The dialog's buttons, and the dialog dismissed without a choice.
    Q_INVOKABLE void rate();
    Q_INVOKABLE void decline();
    Q_INVOKABLE void later();
    Q_INVOKABLE void cancel();

signals:
    void dialogDisplayed();
    void dialogVisibleChanged();
    void textsChanged();

private:
    bool load();
    bool persist();
    void restartCounting();
    // A start of counting later than now is taken as now.
    void takeFutureStartAsToday();
    void closeDialog();
    void promptIfDue();

    QString m_stateFile;
    QUrl m_storePage;
    BrowserOpener &m_browser;
    Clock m_clock;

    int m_eventsUntilPrompt = 7;
    bool m_debug = false;
    bool m_autoPrompt = false;
    QString m_title, m_message, m_rateLabel, m_declineLabel, m_laterLabel;
    bool m_dialogVisible = false;
    // The file there is not one the game can use: this run never writes over it.
    bool m_keepFileUntouched = false;

    // Kept in the state file.
    int m_launches = 0;
    int m_events = 0;
    QDateTime m_countingSince;
    bool m_rated = false;
    bool m_declined = false;

    // Writes the file on a thread of its own, as the store does, so a slow disk never holds
    // up a frame. Last, so that it has written everything before the rest goes.
    std::unique_ptr<StoreWriter> m_writer;
};
