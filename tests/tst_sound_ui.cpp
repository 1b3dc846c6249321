#include "GameKeyNames.h"
#include "PlayerSteps.h"
#include "TestGame.h"
#include "views/ScreenNames.h"

#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

using namespace PlayerSteps;

namespace {
// An own category made in the editor before this start of the game; tenWrongLetters
// lose its words too, and the two-player words.
const QString ownName = QStringLiteral("Biler");
const QStringList cars{u"Volvo"_s, u"Saab"_s};
} // namespace

// The sound switch in whole games, played in the real window like a person plays
// them: after the switch was turned off, no solved or lost word plays a sound.
class SoundUiTest : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    std::unique_ptr<TestGame> game;

    bool start()
    {
        game = startWithAnimals();
        if (!game)
            return false;
        game->store().write(StoreKey::ownCategoryNames, makeTextList({ownName}));
        game->store().write(ownName, makeTextList(cars));
        return true;
    }

private slots:
    void init() { TestGame::useTemporaryDataFolder(dir); }
    void cleanup() { game.reset(); }

    void afterTheSwitchIsTurnedOffNoWordPlaysASound_data()
    {
        QTest::addColumn<QString>("where");
        QTest::addColumn<int>("taps");
        QTest::addColumn<QList<GameSound>>("sounds");
        const QList<GameSound> both{GameSound::Win, GameSound::Lose};
        for (const char *where : {"built-in category", "own category", "two players"})
            QTest::addRow("%s, switched off", where) << where << 1 << QList<GameSound>{};
        // The game screens follow the setting either way; one of them shows the way back.
        QTest::newRow("built-in category, switched off and on again") << "built-in category" << 2 << both;
    }
    void afterTheSwitchIsTurnedOffNoWordPlaysASound()
    {
        QFETCH(QString, where);
        QFETCH(int, taps);
        QFETCH(QList<GameSound>, sounds);
        QVERIFY(start());
        QVERIFY(game->tap(QStringLiteral("Innstillinger")));
        for (int i = 0; i < taps; ++i)
            QVERIFY(game->tap(QStringLiteral("Lyd")));
        QVERIFY(game->tap(QStringLiteral("Tilbake")));
        QCOMPARE(game->navigator().stackNames(), QStringList({ScreenName::quibbet_esHomeView}));

        // One word solved, the next one lost.
        if (where == QLatin1String("two players")) {
            QVERIFY(game->tap(QStringLiteral("To spillere")));
            QCOMPARE(typeWord(*game, QStringLiteral("Hund")), QString());
            QCOMPARE(tapLetters(*game, QStringLiteral("HUND")), QString());
            QVERIFY(game->tap(QStringLiteral("Ny runde")));
            QCOMPARE(typeWord(*game, QStringLiteral("Katt")), QString());
        } else if (where == QLatin1String("own category")) {
            dealNext(*game, 0, cars.size());
            dealNext(*game, 1, cars.size());
            QCOMPARE(openCategory(*game, ownName, 10), QString());
            QCOMPARE(game->navigator().stackNames().constLast(), ScreenName::ownCategoryView);
            QCOMPARE(tapLetters(*game, QStringLiteral("VOL")), QString());
        } else {
            dealNext(*game, 0, animals.size());
            dealNext(*game, 1, animals.size());
            QCOMPARE(openCategory(*game, QStringLiteral("Dyr"), 1), QString());
            QCOMPARE(game->navigator().stackNames().constLast(), ScreenName::gameView);
            QCOMPARE(tapLetters(*game, QStringLiteral("HUND")), QString());
        }
        QCOMPARE(game->sounds.played, sounds.mid(0, 1));
        QCOMPARE(tapLetters(*game, tenWrongLetters.left(9)), QString());
        QCOMPARE(game->sounds.played, sounds.mid(0, 1));
        QCOMPARE(tapLetters(*game, tenWrongLetters.right(1)), QString());
        QVERIFY(game->findAccessible(QStringLiteral("10 av 10 feil")));
        QCOMPARE(game->sounds.played, sounds);
    }
};

QTEST_MAIN(SoundUiTest)
#include "tst_sound_ui.moc"
