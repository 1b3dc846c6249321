/*
 * Holds single words and whole lists against the rule for what can be dealt, then checks that the
 * keyboard, that rule and the input filter accept the same letters. The first two tests run over
 * tables; the last one compares the three sources with each other, so a letter added to just one
 * of them makes it fail. No state is kept between tests.
 */
#include "rules/InputRestriction.h"
#include "rules/WordRules.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Which words a round can deal, and whether a list holds one: the rule that the
// game screens and the chooser share.
class WordRulesTest : public QObject
{
    Q_OBJECT

private slots:
    void aWordIsDealtWithOneToTenKeyboardLettersAndNeverAsTheMarker_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<bool>("dealable");
        QTest::newRow("one letter") << "Å" << true;
        // Ten is still allowed; the next row goes one letter over.
        QTest::newRow("ten letters") << "Sommerfugl" << true;
        QTest::newRow("eleven letters") << "Sommerfugle" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("marker") << "nix" << false;
        QTest::newRow("marker in capitals") << "NIX" << false;
        QTest::newRow("marker mixed case") << "nIx" << false;
        QTest::newRow("marker inside a word") << "Nixe" << true;
        // Ten letters but twenty bytes in UTF-8, so the length has to be counted in characters.
        QTest::newRow("norwegian letters count once") << "ÆØÅæøåÆØÅæ" << true;
        QTest::newRow("a letter the keyboard lacks") << "Café" << false;
        QTest::newRow("a space") << "Is bjørn" << false;
        QTest::newRow("a hyphen") << "Jo-jo" << false;
        QTest::newRow("a digit") << "R2D2" << false;
        QTest::newRow("a German sharp s") << "Strauß" << false;
        // Letters whose capital is a key's letter, but which are none themselves.
        QTest::newRow("a dotless i") << QStringLiteral("Kırk") << false;
        QTest::newRow("a long s") << QStringLiteral("Gaſt") << false;
    }
    void aWordIsDealtWithOneToTenKeyboardLettersAndNeverAsTheMarker()
    {
        QFETCH(QString, word);
        QFETCH(bool, dealable);
        QCOMPARE(WordRules::isDealable(word), dealable);
    }

    void aListCanBePlayedWhenOneOfItsWordsCanBeDealt_data()
    {
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<bool>("playable");
        QTest::newRow("empty") << QStringList() << false;
        QTest::newRow("only long words") << QStringList({u"Sommerfuglene"_s, u"Abrakadabra"_s}) << false;
        QTest::newRow("only markers") << QStringList({u"nix"_s, u"NIX"_s, u"Nix"_s}) << false;
        QTest::newRow("long, marker and empty") << QStringList({u"Abrakadabra"_s, u"nix"_s, u""_s}) << false;
        QTest::newRow("only letters the keyboard lacks") << QStringList({u"Café"_s, u"Jo-jo"_s, u"R2D2"_s}) << false;
        // The two words before it cannot be dealt, so the search must not stop at the first one
        // that fails.
        QTest::newRow("one good word last") << QStringList({u"Abrakadabra"_s, u"nix"_s, u"Ku"_s}) << true;
        QTest::newRow("the example word") << QStringList({u"Eksempel"_s}) << true;
    }
    void aListCanBePlayedWhenOneOfItsWordsCanBeDealt()
    {
        QFETCH(QStringList, words);
        QFETCH(bool, playable);
        QCOMPARE(WordRules::hasDealableWord(words), playable);
    }

    // The keys, the deal and the word inputs take their letters from one alphabet.
    void theKeysTheDealAndTheInputsShareOneAlphabet()
    {
        // The keys are ordered by code point, which puts Å before Æ and Ø and not last as in the
        // Norwegian alphabet.
        const QStringList &keys = WordRules::keyboardLetters();
        QCOMPARE(keys.join(QString()), QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZÅÆØ"));
        // A single letter is a word that can be dealt, so each key can be tested as a word of its
        // own.
        for (const QString &key : keys)
            QVERIFY2(WordRules::isDealable(key), qPrintable(key));

        QString everyLatinCharacter;
        // The range goes past Latin-1 and so includes the dotless i and the long s, whose capitals
        // are key letters.
        for (char16_t c = 0x20; c < 0x300; ++c)
            everyLatinCharacter.append(QChar(c));
        // The loop collects 736 characters, so a limit of 1000 cuts nothing and the character
        // class alone decides what stays.
        const InputRestriction input(WordRules::letterClass, 1000);
        QCOMPARE(input.applied(everyLatinCharacter),
                 QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyzÅÆØåæø"));
    }
};

QTEST_GUILESS_MAIN(WordRulesTest)
#include "tst_wordrules.moc"
