#pragma once
// A grey ring with a coloured arc growing clockwise from twelve o'clock, the percentage in its
// centre and a result text at the end: blue while normal, orange once failed.
#include <QColor>
#include <QString>
#include <QWidget>

class ProgressView : public QWidget {
public:
    explicit ProgressView(QWidget* parent = nullptr);
    ~ProgressView() override;

    void setValue(double percent);
    void setFailed();
    void setResultTexts(const QString& failedText, const QString& doneText);
    void setText(const QString& text);
    void setViewSize(double width, double height);

    double value() const { return m_value; }
    bool isNormal() const { return m_normal; }
    QColor progressColor() const { return m_progressColor; }
    // The text painted in the centre in the current state.
    QString centreText() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void setNormal();

    QString m_text;
    double m_value = 0;
    QColor m_progressColor;
    QColor m_trackColor;
    bool m_normal = true;
    QString m_failedText;
    QString m_doneText;
};
