#include "calmsgform.h"

#include "ui_calmsgform.h"

CalMsgForm::CalMsgForm(QWidget* parent)
    : ZUPrivateWidget(parent, nullptr)
    , ui(new Ui::CalMsgForm)
{
    ui->setupUi(this);
    setWindowFlags(Qt::FramelessWindowHint);
}

CalMsgForm::~CalMsgForm()
{
    delete ui;
}

void CalMsgForm::retranslate()
{
    ui->labTitle->setText(tr("labTitle"));
    ui->LabMsg1->setText(tr("LabMsg1"));
    ui->LabMsg2->setText(tr("LabMsg2"));
    ui->LabMsg3->setText(tr("LabMsg3"));
}

void CalMsgForm::on_pushButton_clicked()
{
    close();
}
