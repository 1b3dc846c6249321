#pragma once

#include "rules/WordRules.h"
#include "views/editor/InputScreen.h"

// Makes an own category: the typed name joins the own categories, and a word list
// holding one example word is stored under the name itself.
class addNewCategory : public InputScreen
{
    Q_OBJECT
    QML_NAMED_ELEMENT(AddNewCategory)
    QML_UNCREATABLE("Built by the navigator")
    Q_CLASSINFO("title", "Ny kategori")
public:
    // Letters, the space and the Norwegian letters.
    // The keyboard's letters and the space between a name's words.
    static inline const QString allowedCharacters = WordRules::letterClass + u' ';
    // The one word of a new category's list.
    static inline const QString exampleWord = QStringLiteral("Eksempel");

    addNewCategory(Services &services, const QVariant &dataValue);

    QString inputName() const override;

    // The save action: the typed name, as typed, becomes a category.
    Q_INVOKABLE void addWord();

    static QString vorhandenNotice();
    static QString reservedNameNotice();

protected:
    QString returnScreen() const override;
    void save() override { addWord(); }
    QString vorhandenText() const override { return vorhandenNotice(); }
    QString noticeTextFor(Notice notice) const override;
};
