#pragma once

#include "framework/Screen.h"
#include "models/CategoryImport.h"
#include "rules/InputRestriction.h"
#include "views/editor/ImportLayout.h"

#include <QStringList>
#include <QUrl>

// Brings a word list from a file into the game: the file is chosen (or given: the command
// line, a drop), then what it holds is shown before anything is stored, under a name the
// player may change: a new own category, or words added to the category of that name.
// The data value is the files still to come, as locations (SharedFiles::locationOf); with
// none the file dialog opens as the screen comes.
class importCategory : public Screen
{
    Q_OBJECT
    QML_NAMED_ELEMENT(ImportCategory)
    QML_UNCREATABLE("Built by the navigator")
    Q_CLASSINFO("title", "Importer liste")
    Q_PROPERTY(ImportLayout layout READ layout NOTIFY layoutChanged)
    Q_PROPERTY(Phase phase READ phase NOTIFY changed)
    // "Fra filen Fugler.txt"; empty before a file is chosen.
    Q_PROPERTY(QString fileLine READ fileLine NOTIFY changed)
    // The name the words come in under, as the input shows it.
    Q_PROPERTY(QString name READ name NOTIFY changed)
    Q_PROPERTY(QString inputName READ inputName CONSTANT)
    Q_PROPERTY(QValidator *validator READ validator CONSTANT)
    // Where the name leads ("«Fugler» finnes allerede. …"), or why the file gives no list.
    Q_PROPERTY(QString targetText READ targetText NOTIFY changed)
    // "12 ord, 3 for lange, 1 dobbelt".
    Q_PROPERTY(QString summaryText READ summaryText NOTIFY changed)
    // The words left out, a group a line.
    Q_PROPERTY(QString detailsText READ detailsText NOTIFY changed)
    // Why the last tap stored nothing; empty otherwise.
    Q_PROPERTY(QString noticeText READ noticeText NOTIFY changed)
    Q_PROPERTY(QString mainText READ mainText NOTIFY changed)
    Q_PROPERTY(QString cancelText READ cancelText CONSTANT)
    // What a screen reader hears as a file's contents come, wherever the focus is.
    Q_PROPERTY(QString announcement READ announcement NOTIFY changed)
public:
    // Choosing: no file yet; Refused: the file gives no list; Summary: its words are shown.
    enum class Phase { Choosing, Refused, Summary };
    Q_ENUM(Phase)

    importCategory(Services &services, const QVariant &dataValue);

    void setUp() override;
    QString backTarget() const override;
    bool backKeyFollowsBackButton() const override { return true; }
    // The file dialog is open: it holds the keys.
    bool showsDialog() const override { return m_choosing; }

    // The dialog's answer: the file chosen, or none.
    Q_INVOKABLE void fileDialog_acceptedHandler(const QUrl &file);
    Q_INVOKABLE void fileDialog_rejectedHandler();
    Q_INVOKABLE void input_changeHandler(const QString &text);
    // Choosing or refused: opens the dialog; with a summary: stores the words.
    Q_INVOKABLE void mainButton_clickHandler();
    // Leaves this file: the next one given, or back to the editor, storing nothing.
    Q_INVOKABLE void cancelButton_clickHandler();

    ImportLayout layout() const { return m_layout; }
    Phase phase() const { return m_phase; }
    QString fileLine() const;
    QString name() const { return m_name; }
    QString inputName() const;
    QValidator *validator() { return &m_validator; }
    QString targetText() const;
    QString summaryText() const;
    QString detailsText() const;
    QString noticeText() const { return m_notice; }
    QString mainText() const;
    QString cancelText() const;
    QString announcement() const { return m_announcement; }

    // Reads the file at a location and shows what it holds; what the dialog, the command
    // line and a drop all come to.
    void showFile(const QString &location);

    // The data value for files given by URL (the command line, a drop): their locations,
    // without what the game cannot open.
    static QStringList locationsOf(const QList<QUrl> &urls);

signals:
    void changed();
    // The look opens the file dialog.
    void fileWanted();

protected:
    void layOut() override;

private:
    void setNotice(const QString &notice);
    void setChoosing(bool choosing);
    void sortForName();
    // This file is done with: the next one given, or the editor.
    void moveOn(bool stored);

    QStringList m_pending;
    Phase m_phase = Phase::Choosing;
    bool m_choosing = false;
    CategoryImport m_import;
    QString m_name;
    QString m_notice;
    QString m_announcement;
    QString m_summary;
    QString m_details;
    InputRestrictionValidator m_validator;
    ImportLayout m_layout;
};
