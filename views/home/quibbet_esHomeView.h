#pragma once

#include "framework/Screen.h"

#include <QList>
#include <QRectF>
#include <QUrl>

// Where the home screen's controls go, in pixels of its scrollable content: the
// title art, the five buttons as a column (portrait) or a row (landscape) and the
// maker's picture, one under the other and centred, in units of a 1080 × 1920
// design (1920 × 1080 when turned) held inside the window.
struct HomeLayout
{
    Q_GADGET
    QML_VALUE_TYPE(homeLayout)
    Q_PROPERTY(bool landscape MEMBER landscape CONSTANT)
    Q_PROPERTY(QRectF titleArt MEMBER titleArt CONSTANT)
    // One per button in the screen's order; a hidden button's is empty and takes no room.
    Q_PROPERTY(QList<QRectF> buttons MEMBER buttons CONSTANT)
    Q_PROPERTY(qreal buttonPictureSize MEMBER buttonPictureSize CONSTANT)
    Q_PROPERTY(qreal buttonFont MEMBER buttonFont CONSTANT)
    // The lines a button's label may take: turned, the narrow buttons give every label
    // two, so a long one ("Egne kategorier") breaks between its words at the size of the
    // others rather than shrinking alone.
    Q_PROPERTY(int buttonLabelLines MEMBER buttonLabelLines CONSTANT)
    Q_PROPERTY(QRectF social MEMBER social CONSTANT)
    // The content's height: the window's, or more when the content does not fit and scrolls.
    Q_PROPERTY(qreal contentHeight MEMBER contentHeight CONSTANT)
public:
    static constexpr int buttonCount = 5;

    // Laid out for these metrics, with the buttons whose entry is true shown.
    static HomeLayout forScreen(const ScreenMetrics &metrics, const QList<bool> &shown);

    bool landscape = false;
    QRectF titleArt;
    QList<QRectF> buttons;
    qreal buttonPictureSize = 0, buttonFont = 0;
    int buttonLabelLines = 1;
    QRectF social;
    qreal contentHeight = 0;

    friend bool operator==(const HomeLayout &, const HomeLayout &) = default;
};

// The home screen: the hub with the five picture buttons and the maker's page.
// Every time one is built it seeds the store, so the seeding has run before any
// other screen reads it.
class quibbet_esHomeView : public Screen
{
    Q_OBJECT
    QML_NAMED_ELEMENT(QuibbetEsHomeView)
    QML_UNCREATABLE("Built by the navigator")
    Q_CLASSINFO("title", "Startsiden")
    // A way back here leads "til startsiden".
    Q_CLASSINFO("place", "startsiden")
    Q_PROPERTY(HomeLayout layout READ layout NOTIFY layoutChanged)
    // The title art's picture, drawn ahead at the size the layout gives it.
    Q_PROPERTY(QString titlePicture MEMBER titlePicture CONSTANT)
public:
    static const QUrl socialPage;
    static inline const QString titlePicture = QStringLiteral("test");

    quibbet_esHomeView(Services &services, const QVariant &dataValue);

    void setUp() override;
    void setWords();

    // The buttons by their numbers: 2 Spill, 6 To spillere, 5 Statistikk, 7 Egne kategorier.
    Q_INVOKABLE void button2_clickHandler();
    Q_INVOKABLE void button6_clickHandler();
    Q_INVOKABLE void button5_clickHandler();
    Q_INVOKABLE void button7_clickHandler();
    Q_INVOKABLE void goEinstellungen_clickHandler();
    Q_INVOKABLE void fbClickHandler();
    // The game's name alone: the window is the game's home.
    QString windowTitle() const override;

    HomeLayout layout() const { return m_layout; }

protected:
    void layOut() override;

private:
    void go(const QString &screen);

    HomeLayout m_layout;
};
