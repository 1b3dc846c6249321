/*
 * Runs RatingPrompt against a JSON file in a temporary directory, a browser that records what it
 * is asked to open, and a clock moved by hand. A test usually builds its prompt with make(), feeds
 * it launches, days and significant events, then checks the dialog, the opened pages or the file.
 * A restart of the game is played by destroying one prompt and making another on the same path.
 * Directory, browser and clock are shared between tests, so init() puts the file, the opened pages
 * and the clock back before each one.
 */
#include "Fakes.h"
#include "framework/RatingPrompt.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

// The rating prompt asks only when its conditions are met, and each answer is final or defers.
class RatingPromptTest : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    RecordingBrowser browser;
    // A time zone rather than a Qt::TimeSpec, which Qt 6.8 deprecates in this constructor.
    static QDateTime start() { return QDateTime(QDate(2026, 12, 1), QTime(12, 0), QTimeZone::utc()); }
    // The lambda in make() reads this member at each call, so changing it moves the time for
    // prompts that already exist.
    QDateTime now = start();
    const QUrl page = QUrl(QStringLiteral("https://example.org/quibbet"));

    // The path is the same at each call, so a second prompt finds whatever state an earlier one
    // left on disk.
    std::unique_ptr<RatingPrompt> make(const QUrl &storePage)
    {
        auto prompt = std::make_unique<RatingPrompt>(dir.filePath(QStringLiteral("rating.json")), storePage, browser,
                                                     [this] { return now; });
        // The loops of 6 and 7 events below sit on either side of this number and must change with
        // it.
        prompt->setEventsUntilPrompt(7);
        prompt->setAutoPrompt(true);
        return prompt;
    }

    // Launches and days enough, so that only the significant events decide.
    void ripen(RatingPrompt &prompt)
    {
        for (int i = 0; i < RatingPrompt::launchesUntilPrompt; ++i)
            prompt.reportLaunch();
        // The clock moves after the launches, so a count of days begun at or before them has run
        // its full length. The move adds up: a second call in the same test goes on from the later
        // date.
        now = now.addDays(RatingPrompt::daysUntilPrompt);
    }

private slots:
    // Qt Test calls this before each test function and each data row, so rows of one table do not
    // see each other's answers.
    void init()
    {
        QFile::remove(dir.filePath(QStringLiteral("rating.json")));
        browser.opened.clear();
        now = start();
    }

    void promptsByItselfAtTheSeventhSignificantEvent()
    {
        auto prompt = make(page);
        ripen(*prompt);
        QSignalSpy shown(prompt.get(), &RatingPrompt::dialogDisplayed);
        // Six events leave the count one short of seven, with launches and days already met. The
        // seventh alone must bring up the dialog, and exactly once.
        for (int i = 0; i < 6; ++i)
            prompt->reportSignificantEvent();
        QVERIFY(!prompt->conditionsMet());
        QCOMPARE(shown.count(), 0);
        prompt->reportSignificantEvent();
        QVERIFY(prompt->dialogVisible());
        QCOMPARE(shown.count(), 1);
    }

    void aNewPlayerIsNotAskedOnTheFirstDay()
    {
        auto prompt = make(page);
        // Twenty events are well past the threshold of seven, but without ripen() there are no
        // launches and no time has passed, so events alone must not be enough.
        for (int i = 0; i < 20; ++i)
            prompt->reportSignificantEvent();
        QVERIFY(!prompt->conditionsMet());
        QVERIFY(!prompt->dialogVisible());
    }

    void countersSurviveARestart()
    {
        {
            // The inner scope destroys the first prompt before the second is made. Nothing calls
            // flush() here, so the counts have to be on disk by the end of that destruction.
            auto prompt = make(page);
            ripen(*prompt);
            for (int i = 0; i < 6; ++i)
                prompt->reportSignificantEvent();
        }
        auto again = make(page);
        QCOMPARE(again->significantEvents(), 6);
        // The seventh event comes without a new ripen(), so the dialog appears only if launches
        // and the start of the day count were restored as well as the 6 events.
        again->reportSignificantEvent();
        QVERIFY(again->dialogVisible());
    }

    void answers_data()
    {
        // Holds the name of the RatingPrompt method that answers() invokes through the
        // meta-object. A name that cannot be invoked makes invokeMethod return false and fails the
        // row.
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("opensStorePage");
        QTest::addColumn<bool>("asksAgainLater");
        QTest::newRow("Ja") << "rate" << true << false;
        QTest::newRow("Nei") << "decline" << false << false;
        QTest::newRow("Ikke nå") << "later" << false << true;
        QTest::newRow("dismissed") << "cancel" << false << true;
    }
    void answers()
    {
        QFETCH(QString, answer);
        QFETCH(bool, opensStorePage);
        QFETCH(bool, asksAgainLater);
        {
            auto prompt = make(page);
            ripen(*prompt);
            for (int i = 0; i < 7; ++i)
                prompt->reportSignificantEvent();
            QVERIFY(prompt->dialogVisible());
            QVERIFY(QMetaObject::invokeMethod(prompt.get(), answer.toLatin1().constData()));
            QVERIFY(!prompt->dialogVisible());
            QCOMPARE(browser.opened, opensStorePage ? QList<QUrl>{page} : QList<QUrl>{});
        }
        // Much later, after many more launches and events, in a later run of the game:
        auto later = make(page);
        // Launches, days and events are all met a second time, so a dialog that stays away can
        // only be due to the stored answer.
        ripen(*later);
        for (int i = 0; i < 7; ++i)
            later->reportSignificantEvent();
        QCOMPARE(later->dialogVisible(), asksAgainLater);
    }

    void withoutAStorePageThereIsNoService()
    {
        auto prompt = make(QUrl());
        QVERIFY(!prompt->isSupported());
        QVERIFY(!prompt->reportLaunch());
        // Even an explicit request shows nothing when there is no page to open.
        prompt->showDialog();
        QVERIFY(!prompt->dialogVisible());
    }

    void theFolderItMakesIsForItsOwnerOnly()
    {
        const QString folder = dir.filePath(QStringLiteral("new/quibbet"));
        // Built directly rather than with make(), because the path lies two folders deep and
        // neither folder exists yet.
        RatingPrompt prompt(folder + QStringLiteral("/rating.json"), page, browser, [this] { return now; });
        QVERIFY(prompt.reportLaunch());
        prompt.flush(); // written on a thread of its own
        struct stat status = {};
        QCOMPARE(::stat(QFile::encodeName(folder).constData(), &status), 0);
        // The mask drops the file type bits that st_mode also carries.
        QCOMPARE(status.st_mode & 0777, mode_t(0700));
        QCOMPARE(::stat(QFile::encodeName(folder + QStringLiteral("/rating.json")).constData(), &status), 0);
        QCOMPARE(status.st_mode & 0777, mode_t(0600));
    }

    // A link in the rating file's place is never followed: what it points to stays as it was
    // (bytes and rights), the link goes aside, and the file is written as one of the game's own.
    void aLinkInItsPlaceIsMovedAsideNeverFollowed()
    {
        QTemporaryDir elsewhere;
        const QString target = elsewhere.filePath(QStringLiteral("notes.txt"));
        {
            QFile file(target);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // Valid JSON with counts above zero, so reading through the link would show up as 40
            // launches instead of 0.
            file.write("{\"launches\": 40, \"events\": 40}");
        }
        // These rights are 0644, unlike the 0600 of the game's own file, so a change made through
        // the link would be noticed.
        QVERIFY(QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                                                  | QFileDevice::ReadOther));
        const QString path = dir.filePath(QStringLiteral("rating.json"));
        QVERIFY(QFile::link(target, path));
        {
            // Must come before the prompt is made, and the test fails if the warning never
            // arrives.
            QTest::ignoreMessage(QtWarningMsg,
                                 QRegularExpression(QStringLiteral("^cannot use .*rating\\.json: a link")));
            auto prompt = make(page);
            QCOMPARE(prompt->launches(), 0); // not read through the link
            QVERIFY(prompt->reportLaunch());
        }
        QFile file(target);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("{\"launches\": 40, \"events\": 40}"));
        struct stat status = {};
        QCOMPARE(::stat(QFile::encodeName(target).constData(), &status), 0);
        QCOMPARE(status.st_mode & 0777, mode_t(0644));
        // lstat looks at the entry itself. stat would follow a link left in place and report its
        // target as a regular file.
        QCOMPARE(::lstat(QFile::encodeName(path).constData(), &status), 0);
        QVERIFY(S_ISREG(status.st_mode));
        QCOMPARE(status.st_mode & 0777, mode_t(0600));
        const QStringList aside =
            QDir(dir.path()).entryList({QStringLiteral("rating.json.*")}, QDir::Files | QDir::System | QDir::Hidden);
        QCOMPARE(aside.size(), 1);
        QCOMPARE(QFile::symLinkTarget(dir.filePath(aside.first())), target);
        // init() removes only rating.json, so the link set aside has to be deleted here.
        QVERIFY(QFile::remove(dir.filePath(aside.first())));
        QCOMPARE(make(page)->launches(), 1);
    }

    // A clock that was ahead when counting began (written in the file, or when "later" was
    // pressed) puts the prompt off by no more than it would have from today.
    void aStartInTheFutureCountsFromToday_data()
    {
        QTest::addColumn<bool>("byLater"); // else the file is written with the date ahead
        QTest::newRow("file dated a year ahead") << false;
        QTest::newRow("\"later\" pressed with the clock a year ahead") << true;
    }
    void aStartInTheFutureCountsFromToday()
    {
        QFETCH(bool, byLater);
        // Kept as a copy because ripen() moves the clock.
        const QDateTime today = now;
        const QDateTime yearAhead = today.addYears(1);
        if (byLater) {
            now = yearAhead;
            auto prompt = make(page);
            ripen(*prompt);
            for (int i = 0; i < 7; ++i)
                prompt->reportSignificantEvent();
            QVERIFY(prompt->dialogVisible());
            prompt->later();
        } else {
            QFile file(dir.filePath(QStringLiteral("rating.json")));
            QVERIFY(file.open(QIODevice::WriteOnly));
            // The date is written as 2027-12-01T12:00:00Z. Taken literally, it would hold the
            // prompt back for a year beyond the usual wait.
            file.write(QJsonDocument(QJsonObject{{u"launches"_s, 0},
                                                 {u"events"_s, 0},
                                                 {u"countingSince"_s, yearAhead.toString(Qt::ISODate)}})
                           .toJson());
        }
        now = today; // the clock set right
        auto prompt = make(page);
        ripen(*prompt);
        for (int i = 0; i < 7; ++i)
            prompt->reportSignificantEvent();
        QVERIFY(prompt->dialogVisible());
    }

    void aDamagedStateFileCountsFromZero()
    {
        QFile file(dir.filePath(QStringLiteral("rating.json")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The values have the wrong types and the closing brace is missing, so the text does not
        // parse as JSON at all.
        file.write("{\"events\": \"many\", \"launches\": [1], \"declined\": 3");
        // Closing writes out the buffered bytes before the prompt reads the file.
        file.close();
        auto prompt = make(page);
        QCOMPARE(prompt->significantEvents(), 0);
        QCOMPARE(prompt->launches(), 0);
        QVERIFY(prompt->reportLaunch());
    }
};

// Starts a QCoreApplication only, so the tests run without a display.
QTEST_GUILESS_MAIN(RatingPromptTest)
#include "tst_ratingprompt.moc"
