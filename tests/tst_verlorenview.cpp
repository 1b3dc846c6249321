/*
 * Opens the lost screen in a harness that has a store, screen metrics and a navigation stack, then
 * checks the label texts, the layout and the screens it leads to. The screen is handed a list of
 * seconds, words solved and the store key of the record, so the record label depends both on that
 * list and on what the store holds. Each test takes its rows from the function of the same name
 * ending in _data, and Qt Test runs init and cleanup around every row, so no store content, size
 * or stack carries over.
 */
#include "ScreenHarness.h"
#include "StoreContents.h"
#include "framework/ScreenMetrics.h"
#include "views/ScreenNames.h"
#include "views/play/VerlorenView.h"

#include <QSignalSpy>
#include <QTest>

#include <limits>

using namespace Qt::StringLiterals;

namespace {
// The label test stores the record under this key and also passes the key inside the result; the
// record is found only because the two agree.
const QString recordKey = QStringLiteral("aktuellerRekordTiere");
}

// The lost screen: what it shows for a result record, where it is placed, where it leads.
class VerlorenViewTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<ScreenHarness> h;

private slots:
    void init()
    {
        h = std::make_unique<ScreenHarness>();
        h->registerScreen<VerlorenView>(ScreenName::VerlorenView);
        // The two destinations are registered as probes, so the navigation test can see where the
        // screen leads without the real views.
        h->registerProbes({ScreenName::quibbet_esHomeView, ScreenName::chooseGame});
    }
    // Runs after failed rows too. The tests never delete the pointers they get from openAs.
    void cleanup() { h.reset(); }

    // The three text columns hold only the part of each label that varies. The first rows vary the
    // stored record under a sound result, the later ones the shape and types of the result.
    void labelsShowTheTimeTheWordsSolvedAndTheStoredRecord_data()
    {
        QTest::addColumn<QVariant>("result");
        QTest::addColumn<StoreValue>("stored");
        QTest::addColumn<QString>("seconds");
        QTest::addColumn<QString>("words");
        QTest::addColumn<QString>("record");
        // Only the row "key not a text" passes its own third element.
        const auto record = [](const QVariant &seconds, const QVariant &words, const QVariant &key = recordKey) {
            return QVariant(QVariantList{seconds, words, key});
        };
        QTest::newRow("no record stored") << record(12, 3) << StoreValue() << "12"
                                          << "3"
                                          << "0";
        QTest::newRow("record 0") << record(12, 3) << StoreValue(0) << "12"
                                  << "3"
                                  << "0";
        QTest::newRow("record beaten on this visit") << record(47, 5) << StoreValue(5) << "47"
                                                     << "5"
                                                     << "5";
        // Five words solved against a stored 9 gives 9: the label follows the store, not the
        // words.
        QTest::newRow("record higher") << record(47, 5) << StoreValue(9) << "47"
                                       << "5"
                                       << "9";
        QTest::newRow("record as text digits") << record(3, 0) << StoreValue("7") << "3"
                                               << "0"
                                               << "7";
        QTest::newRow("record as other text") << record(3, 0) << StoreValue("sju") << "3"
                                              << "0"
                                              << "0";
        QTest::newRow("record negative") << record(3, 0) << StoreValue(-2) << "3"
                                         << "0"
                                         << "0";
        // Text "7" on its own counts as 7, but the same text inside a list reads as 0.
        QTest::newRow("record a list") << record(3, 0) << StoreValue(makeTextList({u"7"_s})) << u"3"_s << "0"
                                       << "0";
        QTest::newRow("numbers as reals") << record(12.0, 3.0) << StoreValue(4) << "12"
                                          << "3"
                                          << "4";
        QTest::newRow("numbers as 64-bit") << record(qint64(3600), qint64(2)) << StoreValue(4) << "3600"
                                           << "2"
                                           << "4";
        // Without a list there is no key either, so the stored 4 is not reached and the record
        // shows 0.
        QTest::newRow("not a list") << QVariant(QStringLiteral("Tiere")) << StoreValue(4) << "0"
                                    << "0"
                                    << "0";
        QTest::newRow("no value") << QVariant() << StoreValue(4) << "0"
                                  << "0"
                                  << "0";
        QTest::newRow("a map") << QVariant(QVariantMap{{u"0"_s, 12}}) << StoreValue(4) << u"0"_s << "0"
                               << "0";
        QTest::newRow("empty list") << QVariant(QVariantList()) << StoreValue(4) << "0"
                                    << "0"
                                    << "0";
        // Each element is read on its own: the 12 still shows, while the missing words and key
        // give 0.
        QTest::newRow("too short") << QVariant(QVariantList{12}) << StoreValue(4) << "12"
                                   << "0"
                                   << "0";
        // Digits as text count in the store but not in the result. The key is intact here, so the
        // record is still 4.
        QTest::newRow("texts for numbers") << record(u"12"_s, u"3"_s) << StoreValue(4) << "0"
                                           << "0"
                                           << "4";
        QTest::newRow("key not a text") << record(12, 3, 5) << StoreValue(4) << "12"
                                        << "3"
                                        << "0";
        QTest::newRow("negative numbers") << record(-5, -1) << StoreValue(4) << "0"
                                          << "0"
                                          << "4";
        QTest::newRow("not a number") << record(std::numeric_limits<double>::quiet_NaN(),
                                                std::numeric_limits<double>::infinity())
                                      << StoreValue(4) << "0"
                                      << "0"
                                      << "4";
    }
    void labelsShowTheTimeTheWordsSolvedAndTheStoredRecord()
    {
        QFETCH(QVariant, result);
        QFETCH(StoreValue, stored);
        QFETCH(QString, seconds);
        QFETCH(QString, words);
        QFETCH(QString, record);
        // Written before the screen opens, so the record is in place when the labels are made.
        h->store.write(recordKey, stored);
        auto *lost = h->openAs<VerlorenView>(ScreenName::VerlorenView, result);
        QVERIFY(lost);
        QCOMPARE(lost->lbl2(), u"Tiden som kreves: \n"_s + seconds + u" sekunder"_s);
        QCOMPARE(lost->lbl3(), u"Spill vunnet: \n"_s + words);
        QCOMPARE(lost->lbl4(), u"Record: \n"_s + record);
        QCOMPARE(h->store.read(recordKey), stored); // the screen writes nothing
    }

    // Laid out by the rule both result screens share (tst_resultlayout), afresh when the
    // window changes.
    void layoutFollowsTheScreen_data()
    {
        QTest::addColumn<QSizeF>("size");
        QTest::newRow("tall phone") << QSizeF(1080, 2400);
        QTest::newRow("tablet") << QSizeF(1200, 1600);
        QTest::newRow("landscape") << QSizeF(1920, 1080);
    }
    void layoutFollowsTheScreen()
    {
        QFETCH(QSizeF, size);
        // Differs from every row's size, so the later setSize is a real change.
        h->metrics.setSize(480, 800);
        auto *lost = h->openAs<VerlorenView>(ScreenName::VerlorenView, QVariantList{12, 3, recordKey});
        QCOMPARE(lost->layout(), ResultLayout::forScreen(h->metrics));
        // Created after opening, so it counts only the resize; width and height change in one call
        // and must give one signal, not two.
        QSignalSpy changed(lost, &VerlorenView::layoutChanged);
        h->metrics.setSize(size.width(), size.height());
        QCOMPARE(changed.count(), 1);
        QCOMPARE(lost->layout(), ResultLayout::forScreen(ScreenMetrics(size.width(), size.height(), 160)));
        QCOMPARE(lost->layout().SWF_HEIGHT, size.height());
    }

    void newRoundLeadsToTheChooserAndTheMenuHome_data()
    {
        QTest::addColumn<bool>("newRound");
        QTest::addColumn<QString>("screen");
        QTest::newRow("new round") << true << ScreenName::chooseGame;
        QTest::newRow("menu") << false << ScreenName::quibbet_esHomeView;
    }
    void newRoundLeadsToTheChooserAndTheMenuHome()
    {
        QFETCH(bool, newRound);
        QFETCH(QString, screen);
        // Puts a screen beneath the lost one. The expected stack keeps it and has the destination
        // in place of the lost screen, so a new round ends with the chooser twice.
        h->open(ScreenName::chooseGame);
        auto *lost = h->openAs<VerlorenView>(ScreenName::VerlorenView, QVariantList{12, 3, recordKey});
        QVERIFY(!lost->view1_backKeyPressedHandler()); // the back key is the navigator's
        newRound ? lost->checkCorrect2() : lost->checkCorrect3();
        h->settle();
        QCOMPARE(h->stack(), QStringList({ScreenName::chooseGame, screen}));
        // The destination gets no data: the result list is not handed on.
        QCOMPARE(h->topData(), QVariant());
    }
};

QTEST_GUILESS_MAIN(VerlorenViewTest)
#include "tst_verlorenview.moc"
