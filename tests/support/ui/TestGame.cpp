#include "TestGame.h"

#include "app/platform/WindowEnd.h"

#include <QAccessible>
#include <QDir>
#include <QQmlExtensionPlugin>
#include <QQuickItem>
#include <QTest>
#include <QtQuickTest/quicktest.h>

Q_IMPORT_QML_PLUGIN(QuibbetPlugin)

void TestGame::useTemporaryDataFolder(const QTemporaryDir &dir)
{
    // Empty, so that every test starts as a first start.
    QDir(dir.path()).removeRecursively();
    QDir().mkpath(dir.path());
    qputenv("XDG_DATA_HOME", dir.path().toUtf8());
}

TestGame::TestGame() : m_app(std::make_unique<quibbet_es>(Devices{scheduler, random, sounds, browser, keepAwake})) {}

TestGame::~TestGame()
{
    // The window goes first, while the screens it shows are still there, and as the game's
    // own end takes it: between two frames.
    if (m_window)
        destroyBetweenFrames(*m_window);
    delete m_window;
    m_engine.reset();
    m_app.reset();
}

bool TestGame::start(QSize size)
{
    m_app->initialize();
    m_engine = std::make_unique<QQmlApplicationEngine>();
    if (!m_app->show(*m_engine))
        return false;
    m_window = qobject_cast<QQuickWindow *>(m_engine->rootObjects().constFirst());
    if (!m_window)
        return false;
    if (size.isValid())
        m_window->resize(size);
    m_window->show();
    if (!QTest::qWaitForWindowExposed(m_window))
        return false;
    return settle();
}

namespace {
// Until the window has drawn a frame asked for now, so that what the test reads next is drawn.
// A render thread's frameSwapped comes queued, and one queued before the wait ends can arrive
// after it: its receiver lives only as long as the wait, so such a call goes with it rather than
// setting a flag in a frame that has returned (which broke the stack of a GPU screenshot).
bool waitForFrame(QQuickWindow &window)
{
    bool swapped = false;
    const QObject waiting;
    QObject::connect(&window, &QQuickWindow::frameSwapped, &waiting, [&swapped] { swapped = true; });
    window.update();
    return QTest::qWaitFor([&swapped] { return swapped; }, 3000);
}
} // namespace

bool TestGame::settle()
{
    // Navigation is posted to the event loop; it is carried out here at once.
    navigator().processPending();
    if (!m_window) {
        QCoreApplication::processEvents();
        return true;
    }
    const QObject *screens = m_window->findChild<QObject *>(QStringLiteral("screens"));
    // A look may ask for another screen change as it comes in; a few rounds at most.
    for (int round = 0; round < 10; ++round) {
        // Until the slide has ended, the window has laid out what it shows and has drawn it.
        if (!QTest::qWaitFor([screens] { return !screens || !screens->property("busy").toBool(); }, 3000))
            return false;
        // A window the game has closed draws nothing more.
        if (m_window->isExposed() && (!QQuickTest::qWaitForPolish(m_window, 3000) || !waitForFrame(*m_window)))
            return false;
        if (!navigator().hasPending())
            return true;
        navigator().processPending();
    }
    return false;
}

namespace {
bool showing(const QQuickItem *item)
{
    for (const QQuickItem *i = item; i; i = i->parentItem())
        if (!i->isVisible() || i->opacity() <= 0.0)
            return false;
    return true;
}

QQuickItem *search(QQuickItem *item, const QString &name)
{
    // Later children lie on top, so they are searched first.
    const auto children = item->childItems();
    for (auto it = children.crbegin(); it != children.crend(); ++it)
        if (QQuickItem *found = search(*it, name))
            return found;
    if (!showing(item) || item->width() <= 0 || item->height() <= 0)
        return nullptr; // nothing a finger could touch
    if (QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(item))
        if (iface->text(QAccessible::Name) == name && !iface->state().invisible)
            return item;
    return nullptr;
}
} // namespace

QQuickItem *TestGame::findAccessible(const QString &name) const
{
    return m_window ? search(m_window->contentItem(), name) : nullptr;
}

QQuickItem *TestGame::findAccessibleIn(QQuickItem *root, const QString &name)
{
    return root ? search(root, name) : nullptr;
}

bool TestGame::tap(const QString &accessibleName)
{
    QQuickItem *item = findAccessible(accessibleName);
    if (!item)
        return false;
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    if (!QRectF(QPointF(0, 0), m_window->size()).contains(centre))
        return false;
    QTest::mouseClick(m_window, Qt::LeftButton, {}, centre.toPoint());
    return settle();
}

namespace {
QQuickItem *firstList(QQuickItem *item)
{
    if (showing(item) && item->inherits("QQuickFlickable"))
        return item;
    const auto children = item->childItems();
    for (QQuickItem *child : children)
        if (QQuickItem *found = firstList(child))
            return found;
    return nullptr;
}

QRectF sceneRect(const QQuickItem *item)
{
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}
} // namespace

bool TestGame::scrollTo(const QString &accessibleName)
{
    QQuickItem *list = m_window ? firstList(m_window->contentItem()) : nullptr;
    if (!list)
        return false;
    // Down to the end first, then back up: each way the list is swiped until it stops.
    for (const qreal direction : {-1.0, 1.0}) {
        const char *end = direction < 0 ? "atYEnd" : "atYBeginning";
        for (int swipe = 0; swipe < 100; ++swipe) {
            if (const QQuickItem *row = findAccessible(accessibleName))
                if (sceneRect(list).contains(sceneRect(row)))
                    return true;
            if (list->property(end).toBool())
                break;
            // A slow swipe over a third of the list, held still before the finger
            // lifts, so that the list stops where the finger left it.
            const QRectF area = sceneRect(list);
            const QPointF from = area.center() - QPointF(0, direction * area.height() / 6);
            const QPointF step(0, direction * area.height() / 30);
            QTest::mousePress(m_window, Qt::LeftButton, {}, from.toPoint());
            for (int i = 1; i <= 10; ++i)
                QTest::mouseMove(m_window, (from + i * step).toPoint(), 20);
            QTest::mouseMove(m_window, (from + 10 * step).toPoint(), 200);
            QTest::mouseRelease(m_window, Qt::LeftButton, {}, (from + 10 * step).toPoint(), 20);
            if (!QTest::qWaitFor([list] { return !list->property("moving").toBool(); }, 3000))
                return false;
        }
    }
    return false;
}

void TestGame::type(const QString &text, QWindow *into)
{
    QWindow *window = into ? into : m_window;
    for (const QChar c : text) {
        // Qt's key codes for letters are their capitals' Latin-1 code points (Æ is Key_AE, Ø Key_Ooblique).
        const auto key = Qt::Key(c.toUpper().unicode());
        const Qt::KeyboardModifiers modifiers = c.isUpper() ? Qt::ShiftModifier : Qt::NoModifier;
        QTest::sendKeyEvent(QTest::Click, window, key, QString(c), modifiers);
    }
}

QQuickItem *TestGame::findNamed(QQuickItem *root, const QString &objectName)
{
    if (!root || root->objectName() == objectName)
        return root;
    const auto children = root->childItems();
    for (QQuickItem *child : children)
        if (QQuickItem *found = findNamed(child, objectName))
            return found;
    return nullptr;
}

QQuickItem *TestGame::findNamed(const QString &objectName) const
{
    return m_window ? findNamed(m_window->contentItem(), objectName) : nullptr;
}
