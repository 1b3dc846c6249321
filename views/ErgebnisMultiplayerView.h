#pragma once

#include "app/Screen.h"

#include <QRectF>

// Where the result screen's three labels and two buttons go, in pixels: one
// column, centred on the screen, in units of s = height / 1300.
struct ErgebnisMultiplayerLayout
{
    Q_GADGET
    QML_VALUE_TYPE(ergebnisMultiplayerLayout)
    Q_PROPERTY(qreal scaleFaktor MEMBER scaleFaktor CONSTANT)
    Q_PROPERTY(QRectF lbl2 MEMBER lbl2 CONSTANT)
    Q_PROPERTY(QRectF lbl3 MEMBER lbl3 CONSTANT)
    Q_PROPERTY(QRectF lbl4 MEMBER lbl4 CONSTANT)
    Q_PROPERTY(QRectF btnNeueRunde MEMBER btnNeueRunde CONSTANT)
    Q_PROPERTY(QRectF btnMenue MEMBER btnMenue CONSTANT)
    Q_PROPERTY(qreal labelFont MEMBER labelFont CONSTANT)
    Q_PROPERTY(qreal buttonFont MEMBER buttonFont CONSTANT)
    Q_PROPERTY(qreal pictureSize MEMBER pictureSize CONSTANT)
    Q_PROPERTY(qreal cornerRadius MEMBER cornerRadius CONSTANT)
public:
    static ErgebnisMultiplayerLayout forScreen(qreal width, qreal height);

    qreal scaleFaktor = 1;
    QRectF lbl2, lbl3, lbl4, btnNeueRunde, btnMenue;
    qreal labelFont = 0, buttonFont = 0, pictureSize = 0, cornerRadius = 0;

    friend bool operator==(const ErgebnisMultiplayerLayout &, const ErgebnisMultiplayerLayout &) = default;
};

// The two-player result screen: the match's score and rounds so far, then on to
// the next turn or home. It reads the store and writes nothing.
class ErgebnisMultiplayerView : public Screen
{
    Q_OBJECT
    QML_NAMED_ELEMENT(ErgebnisMultiplayerView)
    QML_UNCREATABLE("Built by the navigator")
    Q_PROPERTY(QString lbl2Text READ lbl2Text NOTIFY textsChanged)
    Q_PROPERTY(QString lbl3Text READ lbl3Text NOTIFY textsChanged)
    Q_PROPERTY(QString lbl4Text READ lbl4Text NOTIFY textsChanged)
    Q_PROPERTY(ErgebnisMultiplayerLayout layout READ layout NOTIFY layoutChanged)
public:
    ErgebnisMultiplayerView(Services &services, const QVariant &dataValue);

    void setUp() override;

    // The new-round button: the next turn's word entry.
    Q_INVOKABLE void checkCorrect2();
    // The menu button: home.
    Q_INVOKABLE void checkCorrect3();

    QString lbl2Text() const { return m_lbl2Text; }
    QString lbl3Text() const { return m_lbl3Text; }
    QString lbl4Text() const { return m_lbl4Text; }
    ErgebnisMultiplayerLayout layout() const { return m_layout; }

signals:
    void textsChanged();
    void layoutChanged();

private:
    void view1_initializeHandler();
    void updateLayout();
    void leaveFor(const QString &screen);

    QString m_lbl2Text, m_lbl3Text, m_lbl4Text;
    ErgebnisMultiplayerLayout m_layout;
};
