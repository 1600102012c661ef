// SPDX-License-Identifier: MIT
#include "filedirframe.h"

#include "opensdialog.h"

#include <QEvent>
#include <QVariant>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

// setupUi has to run first, because the connects and style properties below use btnFiles,
// btnFolder and lblChoose. Each button's click is passed on unchanged as the frame's own sendFiles
// or sendFolder signal.
FileDirFrame::FileDirFrame(QWidget *parent) : QFrame(parent)
{
    setupUi();
    connect(btnFiles, &QPushButton::clicked, this, &FileDirFrame::sendFiles);
    connect(btnFolder, &QPushButton::clicked, this, &FileDirFrame::sendFolder);

    // These object names replace the ones setupUi gave ("lblChoose", "btnFiles", "btnFolder"). The
    // "class" property gives style sheets one selector that both buttons share.
    lblChoose->setObjectName(QStringLiteral("Choose"));
    lblChoose->setProperty("class", QStringLiteral("Label FileTransfer"));
    const QString buttonClass = QStringLiteral("Button FileTransfer");
    btnFiles->setObjectName(QStringLiteral("Files"));
    btnFiles->setProperty("class", buttonClass);
    btnFolder->setObjectName(QStringLiteral("Folder"));
    btnFolder->setProperty("class", buttonClass);
}

FileDirFrame::~FileDirFrame() = default;

void FileDirFrame::setupUi()
{
    setObjectName(QStringLiteral("FileDirFrame"));
    // resize only sets the starting size. The Expanding horizontal policy lets a parent layout
    // widen the frame, and Minimum keeps its height from going below the size hint.
    resize(333, 108);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);

    verticalLayout = new QVBoxLayout(this);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(4);
    // Clear of the frame's border, so that no first or last letter of a text is cut.
    verticalLayout->setContentsMargins(8, 8, 8, 8);

    lblChoose = new QLabel(this);
    lblChoose->setObjectName(QStringLiteral("lblChoose"));
    // The same minimum and maximum fix the label at 26 pixels high. The buttons below are likewise
    // fixed at 41 pixels high and are at least 333 wide.
    lblChoose->setMinimumHeight(26);
    lblChoose->setMaximumHeight(26);
    lblChoose->setAlignment(Qt::AlignLeading | Qt::AlignLeft | Qt::AlignVCenter);
    verticalLayout->addWidget(lblChoose);

    btnFiles = new QPushButton(this);
    btnFiles->setObjectName(QStringLiteral("btnFiles"));
    btnFiles->setMinimumSize(333, 41);
    btnFiles->setMaximumHeight(41);
    verticalLayout->addWidget(btnFiles);

    btnFolder = new QPushButton(this);
    btnFolder->setObjectName(QStringLiteral("btnFolder"));
    btnFolder->setMinimumSize(333, 41);
    btnFolder->setMaximumHeight(41);
    verticalLayout->addWidget(btnFolder);

    // This sets the first texts. changeEvent calls it again on every language change.
    retranslateUi();
}

void FileDirFrame::retranslateUi()
{
    setWindowTitle(tr("Send files or folder"));
    lblChoose->setText(tr("Please select"));
    btnFiles->setText(opensDialog(tr("Send files")));
    btnFolder->setText(opensDialog(tr("Send folder")));
}

void FileDirFrame::changeEvent(QEvent *event)
{
    // The base class handles the event first. Texts are redone only for QEvent::LanguageChange,
    // and every other change event just passes through.
    QFrame::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
}
