#pragma once

#include "Features/Expert/MQTTPublishForm.h"

#include <QDialog>
#include <QPointer>
#include <QStringList>

class BusyIndicator;
class ExpertViewModel;
class QAbstractButton;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class SegmentedControl;

// The sheet that makes the router publish one MQTT message through one of
// its brokers, with the command line it will send always in view.
class MQTTPublishView : public QDialog
{
    Q_OBJECT

public:
    static constexpr int sheetWidth = 520;

    MQTTPublishView(ExpertViewModel *viewModel, const QStringList &brokers, QWidget *parent = nullptr);

    const MQTTPublishForm &form() const { return m_form; }
    // The brokers of the list as it is now; the chosen one stays while it
    // is among them, else the first is chosen.
    void setBrokers(const QStringList &brokers);
    // For tests: the controls.
    QComboBox *brokerPicker() const { return m_broker; }
    QLineEdit *topicField() const { return m_topic; }
    QLineEdit *messageField() const { return m_message; }
    SegmentedControl *qosPicker() const { return m_qos; }
    QAbstractButton *retainSwitch() const { return m_retain; }
    QLabel *previewLabel() const { return m_preview; }
    QLabel *errorLabel() const { return m_error; }
    QPushButton *sendButton() const { return m_send; }
    QToolButton *closeButton() const { return m_close; }

Q_SIGNALS:
    // The router took the message; the sheet closes right after.
    void sent(const QString &topic);

private:
    // The form's preview, then the two parts below.
    void refresh();
    // The MQTT actions' error.
    void refreshError();
    // The spinner and the button, held while a write runs.
    void refreshSending();
    void send();

    QPointer<ExpertViewModel> m_viewModel;
    MQTTPublishForm m_form;
    QComboBox *m_broker = nullptr;
    QLineEdit *m_topic = nullptr;
    QLineEdit *m_message = nullptr;
    SegmentedControl *m_qos = nullptr;
    QAbstractButton *m_retain = nullptr;
    QLabel *m_preview = nullptr;
    QLabel *m_error = nullptr;
    BusyIndicator *m_spinner = nullptr;
    QPushButton *m_send = nullptr;
    QToolButton *m_close = nullptr;
};
