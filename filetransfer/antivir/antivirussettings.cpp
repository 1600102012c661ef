// SPDX-License-Identifier: MIT
#include "antivir/antivirussettings.h"

#include "opensdialog.h"
#include "plugincontext.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

const QString pathMarker = QStringLiteral("$path");

} // namespace

AntivirusSettings::AntivirusSettings(QWidget *parent) : QDialog(parent)
{
    // CustomizeWindowHint drops the default title-bar buttons, so only the title and the close
    // button listed here are shown.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowIcon(QIcon(QStringLiteral(":/filetransfer/images/filetransfer.png")));
    setupUi();

    // The Browse button fills lnAvPath from a file dialog; see onBtnBrowse.
    connect(btnBrowse, &QPushButton::clicked, this, &AntivirusSettings::onBtnBrowse);
    // accepted is emitted only by accept(), which OK triggers, so settings are written only on OK;
    // Cancel or the close button leave them unchanged.
    connect(this, &QDialog::accepted, this, &AntivirusSettings::onAccepted);

    PluginContext *context = PluginContext::instance();
    // Discovery is refreshed before showProductName reads the product name at the end of the
    // constructor, so the label reflects the machine as it is now.
    if (context)
        context->antivirusInfo.refresh();

    // The toggled connections from setupUi are already in place, so checking chkAvCheck and
    // rbCustom here also enables their frames; loading the values before setupUi would leave both
    // frames disabled.
    if (context) {
        chkAvCheck->setChecked(context->settings.scanOnComplete);
        // When scanExternalTool is false nothing is set, and rbInstalledAv keeps the checked state
        // it got in setupUi.
        if (context->settings.scanExternalTool)
            rbCustom->setChecked(true);
        lnAvPath->setText(QString::fromStdString(context->settings.usedAvFilePath));
        lnAvCmdLine->setText(QString::fromStdString(context->settings.usedAvNameCmdName));
    }
    showProductName();
}

AntivirusSettings::~AntivirusSettings() = default;

// An empty entry is stored as "$path" alone; text that already holds the marker anywhere is stored
// as typed.
QString AntivirusSettings::storedArguments(const QString &typed)
{
    return typed.contains(pathMarker) ? typed : typed + pathMarker;
}

void AntivirusSettings::setupUi()
{
    setObjectName(QStringLiteral("AntivirusSettings"));
    // Only the initial size; the layouts set below govern resizing.
    resize(414, 268);

    verticalLayout_3 = new QVBoxLayout(this);
    verticalLayout_3->setObjectName(QStringLiteral("verticalLayout_3"));
    verticalLayout_3->setSpacing(6);
    verticalLayout_3->setContentsMargins(11, 11, 11, 11);

    chkAvCheck = new QCheckBox(this);
    chkAvCheck->setObjectName(QStringLiteral("chkAvCheck"));
    verticalLayout_3->addWidget(chkAvCheck);

    frmAvSettings = new QFrame(this);
    frmAvSettings->setObjectName(QStringLiteral("frmAvSettings"));
    // Starts disabled and is enabled only through the chkAvCheck toggled connection made at the
    // end of setupUi.
    frmAvSettings->setEnabled(false);
    frmAvSettings->setFrameShape(QFrame::StyledPanel);
    frmAvSettings->setFrameShadow(QFrame::Sunken);
    verticalLayout_2 = new QVBoxLayout(frmAvSettings);
    verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
    verticalLayout_2->setSpacing(6);
    verticalLayout_2->setContentsMargins(11, 11, 11, 11);

    horizontalLayout_3 = new QHBoxLayout();
    horizontalLayout_3->setObjectName(QStringLiteral("horizontalLayout_3"));
    rbInstalledAv = new QRadioButton(frmAvSettings);
    rbInstalledAv->setObjectName(QStringLiteral("rbInstalledAv"));
    // rbInstalledAv and rbCustom share the parent frmAvSettings, so Qt's auto-exclusive radio
    // buttons make them one group: checking one unchecks the other.
    rbInstalledAv->setChecked(true);
    horizontalLayout_3->addWidget(rbInstalledAv);
    lblInstalledAvName = new QLabel(frmAvSettings);
    lblInstalledAvName->setObjectName(QStringLiteral("lblInstalledAvName"));
    // The label's own font is copied and made bold, so the family and size stay those of the
    // dialog.
    QFont bold = lblInstalledAvName->font();
    bold.setBold(true);
    bold.setWeight(75);
    lblInstalledAvName->setFont(bold);
    lblInstalledAvName->setAlignment(Qt::AlignLeading | Qt::AlignLeft | Qt::AlignVCenter);
    horizontalLayout_3->addWidget(lblInstalledAvName);
    horizontalSpacer_2 = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    horizontalLayout_3->addItem(horizontalSpacer_2);
    verticalLayout_2->addLayout(horizontalLayout_3);

    rbCustom = new QRadioButton(frmAvSettings);
    rbCustom->setObjectName(QStringLiteral("rbCustom"));
    verticalLayout_2->addWidget(rbCustom);

    frmCustomTool = new QFrame(frmAvSettings);
    frmCustomTool->setObjectName(QStringLiteral("frmCustomTool"));
    // Enabled only while rbCustom is checked, through the connection at the end of setupUi.
    frmCustomTool->setEnabled(false);
    frmCustomTool->setFrameShape(QFrame::StyledPanel);
    frmCustomTool->setFrameShadow(QFrame::Sunken);
    verticalLayout = new QVBoxLayout(frmCustomTool);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    // The side margins of the style are kept and only the top and bottom margins are removed.
    const QMargins margins = verticalLayout->contentsMargins();
    verticalLayout->setContentsMargins(margins.left(), 0, margins.right(), 0);

    lblPath = new QLabel(frmCustomTool);
    lblPath->setObjectName(QStringLiteral("lblPath"));
    lblPath->setMinimumSize(QSize(0, 19));
    verticalLayout->addWidget(lblPath);

    horizontalLayout = new QHBoxLayout();
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    lnAvPath = new QLineEdit(frmCustomTool);
    lnAvPath->setObjectName(QStringLiteral("lnAvPath"));
    lnAvPath->setMinimumSize(QSize(0, 25));
    horizontalLayout->addWidget(lnAvPath);
    btnBrowse = new QPushButton(frmCustomTool);
    btnBrowse->setObjectName(QStringLiteral("btnBrowse"));
    btnBrowse->setMinimumSize(QSize(100, 25));
    horizontalLayout->addWidget(btnBrowse);
    verticalLayout->addLayout(horizontalLayout);

    horizontalLayout_4 = new QHBoxLayout();
    horizontalLayout_4->setObjectName(QStringLiteral("horizontalLayout_4"));
    lblCmdLine = new QLabel(frmCustomTool);
    lblCmdLine->setObjectName(QStringLiteral("lblCmdLine"));
    lblCmdLine->setMinimumSize(QSize(0, 19));
    horizontalLayout_4->addWidget(lblCmdLine);
    lblArgInfo = new QLabel(frmCustomTool);
    lblArgInfo->setObjectName(QStringLiteral("lblArgInfo"));
    lblArgInfo->setMinimumSize(QSize(0, 19));
    lblArgInfo->setAlignment(Qt::AlignRight | Qt::AlignTrailing | Qt::AlignVCenter);
    horizontalLayout_4->addWidget(lblArgInfo);
    verticalLayout->addLayout(horizontalLayout_4);

    lnAvCmdLine = new QLineEdit(frmCustomTool);
    lnAvCmdLine->setObjectName(QStringLiteral("lnAvCmdLine"));
    lnAvCmdLine->setMinimumSize(QSize(0, 25));
    verticalLayout->addWidget(lnAvCmdLine);

    verticalLayout_2->addWidget(frmCustomTool);
    verticalLayout_3->addWidget(frmAvSettings);

    verticalSpacer = new QSpacerItem(20, 5, QSizePolicy::Minimum, QSizePolicy::Expanding);
    verticalLayout_3->addItem(verticalSpacer);

    horizontalLayout_2 = new QHBoxLayout();
    horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
    horizontalSpacer = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    horizontalLayout_2->addItem(horizontalSpacer);
    btnOk = new QPushButton(this);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnOk->setMinimumSize(QSize(100, 25));
    horizontalLayout_2->addWidget(btnOk);
    btnCancel = new QPushButton(this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnCancel->setMinimumSize(QSize(100, 25));
    horizontalLayout_2->addWidget(btnCancel);
    verticalLayout_3->addLayout(horizontalLayout_2);

    // Each call places the second widget right after the first, giving a top-to-bottom tab order
    // that ends with OK and Cancel.
    setTabOrder(chkAvCheck, rbInstalledAv);
    setTabOrder(rbInstalledAv, rbCustom);
    setTabOrder(rbCustom, lnAvPath);
    setTabOrder(lnAvPath, btnBrowse);
    setTabOrder(btnBrowse, lnAvCmdLine);
    setTabOrder(lnAvCmdLine, btnOk);
    setTabOrder(btnOk, btnCancel);

    // All visible texts are set in retranslateUi so that changeEvent can set them again when the
    // language changes.
    retranslateUi();

    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnOk, &QPushButton::clicked, this, &QDialog::accept);
    // The frames follow the check box and the radio button directly. Because frmCustomTool sits
    // inside frmAvSettings, it is also unusable whenever the outer frame is disabled.
    connect(chkAvCheck, &QCheckBox::toggled, frmAvSettings, &QWidget::setEnabled);
    connect(rbCustom, &QRadioButton::toggled, frmCustomTool, &QWidget::setEnabled);
}

void AntivirusSettings::retranslateUi()
{
    // Uses the "AntivirusSettings" context for every string, so these lookups share one
    // translation context with showProductName and onBtnBrowse.
    const auto tr = [](const char *text) { return QCoreApplication::translate("AntivirusSettings", text); };
    setWindowTitle(tr("Antivirus Settings"));
    chkAvCheck->setText(tr("Automatically scan received files"));
    rbInstalledAv->setText(tr("Use installed antivirus product"));
    rbCustom->setText(tr("Use custom tools"));
    lblPath->setText(tr("Executable path"));
    btnBrowse->setText(opensDialog(tr("Browse")));
    lblCmdLine->setText(tr("Command arguments"));
    // The "$path" shown to the user must stay the same text as pathMarker, which storedArguments
    // and the scanner look for.
    lblArgInfo->setText(tr("Use $path for target path"));
    btnOk->setText(tr("OK"));
    btnCancel->setText(tr("Cancel"));
}

void AntivirusSettings::showProductName()
{
    PluginContext *context = PluginContext::instance();
    // No context and an empty product name are handled alike: both fall back to the translated "No
    // antivirus software detected".
    const QString name = context ? context->hooks.antivirusProductName() : QString();
    const QString shown = name.isEmpty()
        ? QCoreApplication::translate("AntivirusSettings", "No antivirus software detected")
        : name;
    // The text is shown in parentheses: a name "X" is shown as "(X)".
    lblInstalledAvName->setText(QLatin1Char('(') + shown + QLatin1Char(')'));
}

void AntivirusSettings::onBtnBrowse()
{
    const QString chosen = QFileDialog::getOpenFileName(
        this, QCoreApplication::translate("AntivirusSettings", "Select executable"));
    // A cancelled file dialog returns an empty string, and the typed path is then left unchanged.
    if (!chosen.isEmpty())
        lnAvPath->setText(QDir::toNativeSeparators(chosen));
}

void AntivirusSettings::onAccepted()
{
    PluginContext *context = PluginContext::instance();
    // Without a context there is nowhere to store the values, so the dialog's edits are dropped.
    if (!context)
        return;
    context->settings.scanOnComplete = chkAvCheck->isChecked();
    context->settings.scanExternalTool = rbCustom->isChecked();
    context->settings.usedAvFilePath = lnAvPath->text().toStdString();
    // Stored through storedArguments, so the saved template always holds "$path" at least once.
    context->settings.usedAvNameCmdName = storedArguments(lnAvCmdLine->text()).toStdString();
    // The settings fields are only changed in memory above; this call persists them.
    context->saveSettings();
}

void AntivirusSettings::changeEvent(QEvent *event)
{
    // Qt sends LanguageChange when a translator is installed or removed. The product label is
    // rebuilt too because its fallback text is translated.
    if (event->type() == QEvent::LanguageChange) {
        retranslateUi();
        showProductName();
    }
    // The base class still receives every event, including LanguageChange.
    QDialog::changeEvent(event);
}
