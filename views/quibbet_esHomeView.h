#pragma once

#include "app/Screen.h"

#include <QUrl>

// The home screen: the hub with the five picture buttons and the maker's page.
// Every time one is built it seeds the store, so the seeding has run before any
// other screen reads it.
class quibbet_esHomeView : public Screen
{
    Q_OBJECT
    QML_NAMED_ELEMENT(QuibbetEsHomeView)
    QML_UNCREATABLE("Built by the navigator")
    // A button whose screen is not in the game yet stays hidden.
    Q_PROPERTY(bool playAvailable READ playAvailable CONSTANT)
    Q_PROPERTY(bool twoPlayerAvailable READ twoPlayerAvailable CONSTANT)
    Q_PROPERTY(bool statisticsAvailable READ statisticsAvailable CONSTANT)
    Q_PROPERTY(bool ownCategoriesAvailable READ ownCategoriesAvailable CONSTANT)
    Q_PROPERTY(bool settingsAvailable READ settingsAvailable CONSTANT)
    Q_PROPERTY(QString orientationState READ orientationState NOTIFY orientationStateChanged)
public:
    static const QUrl socialPage;

    quibbet_esHomeView(Services &services, const QVariant &dataValue);

    void setUp() override;
    void setWords();

    Q_INVOKABLE void button2_clickHandler();
    Q_INVOKABLE void button6_clickHandler();
    Q_INVOKABLE void button5_clickHandler();
    Q_INVOKABLE void button7_clickHandler();
    Q_INVOKABLE void goEinstellungen_clickHandler();
    Q_INVOKABLE void fbClickHandler();

    bool playAvailable() const;
    bool twoPlayerAvailable() const;
    bool statisticsAvailable() const;
    bool ownCategoriesAvailable() const;
    bool settingsAvailable() const;
    // "portrait" or "landscape", following the device.
    QString orientationState() const;

signals:
    void orientationStateChanged();

private:
    void go(const QString &screen);
};
