#pragma once

#include "Platform.h"

#include <QLabel>

// A label that shows a web address in blue, underlined, and opens it when clicked.
namespace shell {

class LinkLabel : public QLabel {
    Q_OBJECT
public:
    explicit LinkLabel(QWidget* parent = nullptr);

    // With automatic sizing on, the box takes the width and height of its caption on one line
    // whenever the caption or the font changes; its top-left corner stays where it is.
    void setAutoSize(bool on);
    bool autoSize() const { return autoSize_; }

    // The set-up a window runs when it opens: automatic sizing first, so that the caption fits at
    // once, then the caption, the blue and the underline.
    void setUpLink(const QString& address);

    void setText(const QString& text);

signals:
    // A left-button click: pressed and released over the label.
    void Click();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void fit();

    bool autoSize_ = false;
    bool pressed_ = false;
};

// Hands the address to the user's web browser and reports nothing, whether or not it opened.
void OpenLink(platform::WebBrowser& browser, const QString& address);

} // namespace shell
