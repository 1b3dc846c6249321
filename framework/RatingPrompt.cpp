/*
 * Counts launches and significant events, keeps them as a small JSON object, and shows a rating
 * dialog once enough of both and enough days have gone by. A report raises a count, hands the
 * whole state to the background writer and then, if automatic prompting is on, tests the
 * conditions. Answers count only while the dialog is visible: rate() and decline() keep
 * conditionsMet() false from then on, later() and cancel() start the counting anew. Without an
 * https store page reports are refused and no dialog is shown.
 */
#include "framework/RatingPrompt.h"

#include "framework/Platform.h"
#include "store/PrivateFiles.h"
#include "store/StoreLog.h"
#include "store/StoreWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

// Without a clock the current UTC time is used; a test can pass its own and move the days by hand.
RatingPrompt::RatingPrompt(QString stateFile, QUrl storePage, BrowserOpener &browser, Clock clock, QObject *parent)
    : QObject(parent),
      m_stateFile(std::move(stateFile)),
      m_storePage(std::move(storePage)),
      m_browser(browser),
      m_clock(clock ? std::move(clock) : Clock([] { return QDateTime::currentDateTimeUtc(); }))
{
    load();
    m_writer = std::make_unique<StoreWriter>([this] {
        // On the writer's thread: only the log hears of a failure, since this file only
        // ever delays a prompt.
        for (const StoreWriteResult &result : m_writer->takeResults())
            if (!result.succeeded)
                qCWarning(lcStore, "cannot save %s (%s)", qUtf8Printable(m_stateFile), qUtf8Printable(result.why));
    });
}

// Defined here, where StoreWriter is a complete type, which the unique_ptr needs to delete it.
RatingPrompt::~RatingPrompt() = default;

void RatingPrompt::flush()
{
    m_writer->waitUntilIdle();
}

bool RatingPrompt::isSupported() const
{
    return m_storePage.isValid() && m_storePage.scheme() == QLatin1String("https");
}

bool RatingPrompt::setEventsUntilPrompt(int events)
{
    // A threshold below 1 is refused and the earlier one stays; 0 would be met without a single
    // event.
    if (events < 1)
        return false;
    m_eventsUntilPrompt = events;
    return true;
}

void RatingPrompt::setDebugMode(bool on)
{
    m_debug = on;
}

void RatingPrompt::setAutoPrompt(bool on)
{
    m_autoPrompt = on;
}

void RatingPrompt::setDialogTitle(const QString &title)
{
    m_title = title;
    emit textsChanged();
}

void RatingPrompt::setDialogMessage(const QString &message)
{
    m_message = message;
    emit textsChanged();
}

void RatingPrompt::setButtonLabels(const QString &rate, const QString &decline, const QString &later)
{
    m_rateLabel = rate;
    m_declineLabel = decline;
    m_laterLabel = later;
    emit textsChanged();
}

bool RatingPrompt::reportLaunch()
{
    if (!isSupported())
        return false;
    takeFutureStartAsToday();
    ++m_launches;
    // Handed over before the dialog can appear, so the count does not depend on what the player
    // does with it.
    const bool stored = persist();
    promptIfDue();
    return stored;
}

bool RatingPrompt::reportSignificantEvent(AutoPrompt when)
{
    if (!isSupported())
        return false;
    takeFutureStartAsToday();
    ++m_events;
    const bool stored = persist();
    if (when == AutoPrompt::Now)
        promptIfDue();
    return stored;
}

bool RatingPrompt::conditionsMet() const
{
    if (!isSupported() || m_rated || m_declined)
        return false;
    // Debug mode skips the counts and the days, but a player who has rated or declined is still
    // not asked.
    if (m_debug)
        return true;
    // daysTo() counts date changes, not spans of 24 hours: 23:00 on the 1st to 01:00 on the 3rd
    // gives 2. With 7 events and 3 launches that is enough under the default threshold; a start
    // not yet set counts as 0 days.
    const qint64 days = m_countingSince.isValid() ? m_countingSince.daysTo(m_clock()) : 0;
    return m_events >= m_eventsUntilPrompt && m_launches >= launchesUntilPrompt && days >= daysUntilPrompt;
}

// Does not ask conditionsMet(): a caller that wants the counting rules kept checks it first, as
// promptIfDue() does.
void RatingPrompt::showDialog()
{
    if (m_dialogVisible || !isSupported())
        return;
    m_dialogVisible = true;
    emit dialogVisibleChanged();
    emit dialogDisplayed();
}

void RatingPrompt::rate()
{
    if (!m_dialogVisible)
        return;
    closeDialog();
    m_rated = true;
    // Submitted before the browser opens, so the answer is on its way to the file when the player
    // leaves the game.
    persist();
    m_browser.open(m_storePage);
}

void RatingPrompt::decline()
{
    if (!m_dialogVisible)
        return;
    closeDialog();
    m_declined = true;
    persist();
}

void RatingPrompt::later()
{
    if (!m_dialogVisible)
        return;
    closeDialog();
    restartCounting();
}

void RatingPrompt::cancel()
{
    if (!m_dialogVisible)
        return;
    closeDialog();
    // Dismissing the dialog is taken as "not now": ask again after a while.
    restartCounting();
}

void RatingPrompt::restartCounting()
{
    m_events = 0;
    m_launches = 0;
    m_countingSince = m_clock();
    persist();
}

void RatingPrompt::takeFutureStartAsToday()
{
    // Counting cannot have begun after now: the clock was wrong when it began (or when
    // "later" was pressed), and waiting for that date would put the prompt off by the
    // clock's error, for good when the error was large.
    const QDateTime now = m_clock();
    if (m_countingSince.isValid() && m_countingSince > now)
        m_countingSince = now;
}

void RatingPrompt::closeDialog()
{
    m_dialogVisible = false;
    emit dialogVisibleChanged();
}

void RatingPrompt::promptIfDue()
{
    if (m_autoPrompt && conditionsMet())
        showDialog();
}

bool RatingPrompt::load()
{
    // A link is never followed: it goes aside at the first write.
    const PrivateFiles::ReadResult found = PrivateFiles::readRegular(m_stateFile, PrivateFiles::Links::Refuse);
    // Both branches count from zero in memory, but only the second turns persist() off; reports
    // then answer false while the counts still rise and can bring up the prompt.
    if (found.outcome == PrivateFiles::ReadResult::Unusable && QFileInfo(m_stateFile).isSymLink()) {
        qCWarning(lcStore, "cannot use %s: %s; the rating prompt counts from zero and moves the link aside",
                  qUtf8Printable(m_stateFile), qUtf8Printable(found.why));
    } else if (found.outcome == PrivateFiles::ReadResult::Unusable) {
        // Not a file the game can read: counted in memory this run, and left as it is.
        m_keepFileUntouched = true;
        qCWarning(lcStore, "cannot use %s: %s; the rating prompt counts without it and leaves it as it is",
                  qUtf8Printable(m_stateFile), qUtf8Printable(found.why));
    }
    if (found.outcome != PrivateFiles::ReadResult::Read)
        return false;
    const QJsonObject state = QJsonDocument::fromJson(found.bytes).object();
    // Values of another shape count as zero; this file only ever delays a prompt.
    m_launches = qMax(0, state.value(QStringLiteral("launches")).toInt());
    m_events = qMax(0, state.value(QStringLiteral("events")).toInt());
    m_countingSince = QDateTime::fromString(state.value(QStringLiteral("countingSince")).toString(), Qt::ISODate);
    m_rated = state.value(QStringLiteral("rated")).toBool();
    m_declined = state.value(QStringLiteral("declined")).toBool();
    takeFutureStartAsToday();
    return true;
}

bool RatingPrompt::persist()
{
    if (m_keepFileUntouched)
        return false;
    // The first save fixes the day the counting began; later saves keep it until restartCounting()
    // moves it.
    if (!m_countingSince.isValid())
        m_countingSince = m_clock();
    const QJsonObject state{{QStringLiteral("launches"), m_launches},
                            {QStringLiteral("events"), m_events},
                            {QStringLiteral("countingSince"), m_countingSince.toString(Qt::ISODate)},
                            {QStringLiteral("rated"), m_rated},
                            {QStringLiteral("declined"), m_declined}};
    StoreWrite write;
    write.path = m_stateFile;
    write.bytes = QJsonDocument(state).toJson(QJsonDocument::Compact);
    write.links = PrivateFiles::Links::Refuse;
    m_writer->submit(std::move(write));
    // True means the write was handed to the writer; a failure on disk is reported only in the
    // log.
    return true;
}
