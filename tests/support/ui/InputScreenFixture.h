#pragma once

#include "ProbeScreen.h"
#include "ScreenHarness.h"
#include "StoreContents.h"
#include "TestGame.h"
#include "views/editor/InputScreen.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// What the tests of the editor's input screens share: the screen on a harness with a
// probe for the list it leads back to, its steps and checks there, and the real game.
class InputScreenFixture
{
protected:
    // The screen under test and the list that back and a save lead to, by their names.
    InputScreenFixture(QString screen, QString list) : m_screen(std::move(screen)), m_list(std::move(list)) {}

    // A fresh harness with the screen and a probe for its list.
    template<typename ScreenClass>
    void makeHarness()
    {
        h = std::make_unique<ScreenHarness>();
        h->registerScreen<ScreenClass>(m_screen);
        h->registerProbes({m_list});
    }

    // Types the text and taps the save picture.
    void save(InputScreen *screen, const QString &text)
    {
        screen->input_changeHandler(text);
        screen->saveButton_clickHandler();
        h->settle();
    }

    // The save showed the list on top of this screen, sliding forward.
    void verifyListOnTop()
    {
        QCOMPARE(h->stack(), QStringList({m_screen, m_list}));
        QVERIFY(!h->navigator.slidingBack());
    }

    // The screen refused what was saved: it is still shown, and nothing was written or saved.
    void verifyRefused(InputScreen *screen, const QMap<QString, StoreValue> &before)
    {
        QCOMPARE(h->navigator.currentScreen(), screen);
        QCOMPARE(h->stack(), QStringList{m_screen});
        QCOMPARE(storeContents(h->store), before);
        QVERIFY(!QFile::exists(h->store.filePath()));
    }

    // Saving this text is refused.
    void verifySaveRefused(InputScreen *screen, const QString &text)
    {
        const auto before = storeContents(h->store);
        save(screen, text);
        verifyRefused(screen, before);
    }

    // The two ways back, as rows of a column "backKey": the action bar's button and the device's key.
    static void addBackRows()
    {
        QTest::addColumn<bool>("backKey");
        QTest::newRow("back button") << false;
        QTest::newRow("back key") << true;
    }

    // Back by the button or the key: the list takes the screen's place, and nothing was
    // written or saved.
    void verifyBackWritesNothing(InputScreen *screen, bool backKey)
    {
        const auto before = storeContents(h->store);
        if (backKey)
            h->navigator.backKey();
        else
            screen->backHanlder();
        h->settle();
        QCOMPARE(h->stack(), QStringList{m_list});
        QVERIFY(h->navigator.slidingBack());
        QCOMPARE(storeContents(h->store), before);
        QVERIFY(!QFile::exists(h->store.filePath()));
    }

    // The real game on a small phone in a fresh data folder, with a probe for the list;
    // null if it did not come up.
    std::unique_ptr<TestGame> startGame()
    {
        TestGame::useTemporaryDataFolder(m_dir);
        auto game = std::make_unique<TestGame>();
        if (!registerProbe(game->navigator(), m_list, m_looks) || !game->start({360, 640}))
            return nullptr;
        return game;
    }

    // Opens the screen over home, as its list would, with this data value.
    void show(TestGame &game, const QVariant &data = {})
    {
        game.navigator().push(m_screen, data);
        QVERIFY(game.settle());
    }

    std::unique_ptr<ScreenHarness> h;

private:
    QString m_screen;
    QString m_list;
    QTemporaryDir m_dir;
    QTemporaryDir m_looks;
};
