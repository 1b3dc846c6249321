#include "store/WordRules.h"

#include <QTest>

// Which words a round can deal, and whether a list holds one.
class WordRulesTest : public QObject
{
    Q_OBJECT

private slots:
    void aWordIsDealtWithOneToTenLettersAndNeverAsTheMarker_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<bool>("dealable");
        QTest::newRow("one letter") << "Å" << true;
        QTest::newRow("ten letters") << "Sommerfugl" << true;
        QTest::newRow("eleven letters") << "Sommerfugle" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("marker") << "nix" << false;
        QTest::newRow("marker in capitals") << "NIX" << false;
        QTest::newRow("marker mixed case") << "nIx" << false;
        QTest::newRow("marker inside a word") << "Nixe" << true;
        QTest::newRow("norwegian letters count once") << "ÆØÅæøåÆØÅæ" << true;
    }
    void aWordIsDealtWithOneToTenLettersAndNeverAsTheMarker()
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
        QTest::newRow("only long words") << QStringList({"Sommerfuglene", "Abrakadabra"}) << false;
        QTest::newRow("only markers") << QStringList({"nix", "NIX", "Nix"}) << false;
        QTest::newRow("long, marker and empty") << QStringList({"Abrakadabra", "nix", ""}) << false;
        QTest::newRow("one good word last") << QStringList({"Abrakadabra", "nix", "Ku"}) << true;
        QTest::newRow("the example word") << QStringList({"Eksempel"}) << true;
    }
    void aListCanBePlayedWhenOneOfItsWordsCanBeDealt()
    {
        QFETCH(QStringList, words);
        QFETCH(bool, playable);
        QCOMPARE(WordRules::hasDealableWord(words), playable);
    }
};

QTEST_GUILESS_MAIN(WordRulesTest)
#include "tst_wordrules.moc"
