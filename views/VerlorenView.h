#pragma once

#include "app/Screen.h"

#include <QRectF>

// The lost screen: the time spent, the words solved and the category's record,
// with a new round (back to the chooser) and the menu (home) as the ways on.
class VerlorenView : public Screen
{
    Q_OBJECT
    QML_NAMED_ELEMENT(VerlorenView)
    QML_UNCREATABLE("Built by the navigator")
    Q_PROPERTY(QString lbl2 READ lbl2 CONSTANT)
    Q_PROPERTY(QString lbl3 READ lbl3 CONSTANT)
    Q_PROPERTY(QString lbl4 READ lbl4 CONSTANT)
    Q_PROPERTY(qreal _scaleFaktor READ scaleFaktor NOTIFY layoutChanged)
    Q_PROPERTY(QRectF lbl2Rect READ lbl2Rect NOTIFY layoutChanged)
    Q_PROPERTY(QRectF lbl3Rect READ lbl3Rect NOTIFY layoutChanged)
    Q_PROPERTY(QRectF lbl4Rect READ lbl4Rect NOTIFY layoutChanged)
    Q_PROPERTY(qreal labelFontSize READ labelFontSize NOTIFY layoutChanged)
    // The panel the three labels stand on.
    Q_PROPERTY(QRectF resultPanelRect READ resultPanelRect NOTIFY layoutChanged)
    Q_PROPERTY(QRectF btnNeueRundeRect READ btnNeueRundeRect NOTIFY layoutChanged)
    Q_PROPERTY(QRectF btnMenueRect READ btnMenueRect NOTIFY layoutChanged)
    Q_PROPERTY(qreal buttonPictureSize READ buttonPictureSize NOTIFY layoutChanged)
    Q_PROPERTY(qreal buttonFontSize READ buttonFontSize NOTIFY layoutChanged)
public:
    // The record shown when the store holds no positive one.
    static constexpr qint64 rekord = 0;

    VerlorenView(Services &services, const QVariant &dataValue);

    void setUp() override;

    Q_INVOKABLE void checkCorrect2();
    Q_INVOKABLE void checkCorrect3();

    QString lbl2() const { return m_lbl2; }
    QString lbl3() const { return m_lbl3; }
    QString lbl4() const { return m_lbl4; }

    qreal scaleFaktor() const { return _scaleFaktor; }
    QRectF lbl2Rect() const { return m_lbl2Rect; }
    QRectF lbl3Rect() const { return m_lbl3Rect; }
    QRectF lbl4Rect() const { return m_lbl4Rect; }
    qreal labelFontSize() const { return 60 * _scaleFaktor; }
    QRectF resultPanelRect() const;
    QRectF btnNeueRundeRect() const { return m_btnNeueRundeRect; }
    QRectF btnMenueRect() const { return m_btnMenueRect; }
    qreal buttonPictureSize() const;
    qreal buttonFontSize() const;

signals:
    void layoutChanged();

private:
    void placeBgContainer();
    void setTexts();

    qreal SWF_HALF_WIDTH = 0;
    qreal SWF_HEIGHT = 0;
    qreal _scaleFaktor = 0;

    QString m_lbl2, m_lbl3, m_lbl4;
    QRectF m_lbl2Rect, m_lbl3Rect, m_lbl4Rect, m_btnNeueRundeRect, m_btnMenueRect;
};
