// SPDX-License-Identifier: MIT
#include "messageboxes.h"

namespace {

MessageBoxes::Shower &currentShower()
{
    // Function-local statics are built on first use, so they do not depend on the order in which
    // statics of other files are initialized. They start empty, which means the real boxes are
    // shown.
    static MessageBoxes::Shower shower;
    return shower;
}

MessageBoxes::Asker &currentAsker()
{
    static MessageBoxes::Asker asker;
    return asker;
}

} // namespace

void MessageBoxes::information(const QString &title, const QString &text)
{
    show(QMessageBox::Information, title, text);
}

void MessageBoxes::warning(const QString &title, const QString &text)
{
    show(QMessageBox::Warning, title, text);
}

bool MessageBoxes::question(QWidget *parent, const QString &title, const QString &text)
{
    // A set asker answers instead of the box, and its answer is returned directly.
    if (currentAsker())
        return currentAsker()(title, text);
    return QMessageBox::question(parent, title, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        == QMessageBox::Yes;
}

void MessageBoxes::setAsker(Asker asker)
{
    currentAsker() = std::move(asker);
}

void MessageBoxes::setShower(Shower shower)
{
    currentShower() = std::move(shower);
}

void MessageBoxes::show(QMessageBox::Icon icon, const QString &title, const QString &text)
{
    // A set shower replaces the box completely. Otherwise exec blocks until the user closes the
    // box.
    if (currentShower()) {
        currentShower()(icon, title, text);
        return;
    }
    QMessageBox box(icon, title, text, QMessageBox::Ok);
    box.exec();
}
