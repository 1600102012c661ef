// SPDX-License-Identifier: MIT
#include "messageboxes.h"

namespace {

MessageBoxes::Shower &currentShower()
{
    static MessageBoxes::Shower shower;
    return shower;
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

void MessageBoxes::setShower(Shower shower)
{
    currentShower() = std::move(shower);
}

void MessageBoxes::show(QMessageBox::Icon icon, const QString &title, const QString &text)
{
    if (currentShower()) {
        currentShower()(icon, title, text);
        return;
    }
    QMessageBox box(icon, title, text, QMessageBox::Ok);
    box.exec();
}
