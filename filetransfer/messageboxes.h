// SPDX-License-Identifier: MIT
#pragma once

#include <QMessageBox>
#include <QString>

#include <functional>

// Every modal message box of the plugin goes through here, so tests can answer them.
class MessageBoxes final
{
public:
    using Shower = std::function<void(QMessageBox::Icon icon, const QString &title, const QString &text)>;
    using Asker = std::function<bool(const QString &title, const QString &text)>;

    // A box with one OK button, without parent.
    static void information(const QString &title, const QString &text);
    static void warning(const QString &title, const QString &text);

    // A question box over parent with Yes and No, No being the default; true for Yes.
    static bool question(QWidget *parent, const QString &title, const QString &text);

    // Replaces how boxes are shown; an empty shower restores the modal QMessageBox.
    static void setShower(Shower shower);
    // Replaces how questions are asked; an empty asker restores the modal QMessageBox.
    static void setAsker(Asker asker);

private:
    static void show(QMessageBox::Icon icon, const QString &title, const QString &text);
};
