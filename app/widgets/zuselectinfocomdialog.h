/*
 * Sends the picked text through sigItemSelected on OK and an empty text on Cancel, so a receiver
 * must handle an empty one. The list is filled by setItems, which replaces the earlier entries.
 */
#pragma once
// Picks one text out of a list with a drop-down box.
#include "zucustomdialog.h"

class QPushButton;
class ZuComboBox;

class ZuSelectInfoComDialog : public ZuCustomDialog {
    Q_OBJECT
public:
    explicit ZuSelectInfoComDialog(QWidget* parent = nullptr);

    void setItems(const QStringList& items);
    void retranslate();

    ZuComboBox* itemList() const { return m_list; }
    QPushButton* okButton() const { return m_ok; }
    QPushButton* cancelButton() const { return m_cancel; }

signals:
    void sigItemSelected(QString item);

public slots:
    void on_btnOK_clicked();
    void on_btnCancel_clicked();

private:
    ZuComboBox* m_list;
    QPushButton* m_ok;
    QPushButton* m_cancel;
    QString m_choice;
};
