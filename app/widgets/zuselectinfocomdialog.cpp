/*
 * Lays out a small dialog with a drop-down list and two buttons, and signals the picked text
 * before it closes. setItems fills the list and preselects its first entry; OK sends the current
 * text and Cancel an empty one. No connect call ties the buttons to their slots:
 * connectSlotsByName matches object names with slot names, so the two must change together.
 */
#include "zuselectinfocomdialog.h"

#include "zucontrols.h"
#include "zuframelesshelper.h"
#include "zuwidgetutil.h"

#include <QPushButton>

ZuSelectInfoComDialog::ZuSelectInfoComDialog(QWidget* parent)
    : ZuCustomDialog(true, 0, parent)
{
    if (objectName().isEmpty()) setObjectName(QStringLiteral("ZuSelectInfoComDialog"));
    resize(235, 138);
    // Equal minimum and maximum widths fix the width at 235, while the height may range from 120
    // to 138.
    setMinimumSize(235, 120);
    setMaximumSize(235, 138);
    m_list = new ZuComboBox(this);
    m_list->setObjectName(QStringLiteral("cmBox_ItemList"));
    m_list->setGeometry(20, 40, 201, 30);
    m_list->setMinimumSize(150, 30);
    m_list->setEditable(false);
    m_ok = new QPushButton(this);
    m_ok->setObjectName(QStringLiteral("btnOK"));
    m_ok->setGeometry(30, 90, 75, 30);
    m_ok->setMinimumSize(60, 30);
    m_cancel = new QPushButton(this);
    m_cancel->setObjectName(QStringLiteral("btnCancel"));
    m_cancel->setGeometry(130, 90, 75, 30);
    m_cancel->setMinimumSize(60, 30);
    setWindowTitle(tr("MsgSelectInfoComDialog"));
    QMetaObject::connectSlotsByName(this);

    retranslate();
    m_ok->setStyleSheet(zuDialogButtonStyle());
    m_cancel->setStyleSheet(zuDialogButtonStyle());
    framelessHelper()->setResizeEnabled(true);
    titleBar()->setMinimizeVisible(false);
    titleBar()->setMaximizeVisible(false);
}

void ZuSelectInfoComDialog::setItems(const QStringList& items)
{
    m_list->clear();
    m_choice.clear();
    // With no items the choice stays empty, and OK then sends an empty text as Cancel does.
    if (items.isEmpty()) return;
    m_list->addItems(items);
    m_list->setCurrentIndex(0);
    m_choice = items.first();
}

void ZuSelectInfoComDialog::retranslate()
{
    setWindowTitle(tr("WndSelectFileItem"));
    m_ok->setText(tr("BtnOK"));
    m_cancel->setText(tr("BtnCancel"));
}

void ZuSelectInfoComDialog::on_btnOK_clicked()
{
    m_choice = m_list->currentText();
    // Sent before accept(), so directly connected receivers run while the dialog is still open.
    emit sigItemSelected(m_choice);
    accept();
}

void ZuSelectInfoComDialog::on_btnCancel_clicked()
{
    m_choice.clear();
    emit sigItemSelected(m_choice);
    reject();
}
