#pragma once

#include <QDialog>
#include <QPixmap>

/// The help window of the drug search: one picture that shows, by examples,
/// how the star and the other pattern signs work in a search text.
class SearchHelpWindow : public QDialog {
    Q_OBJECT
public:
    explicit SearchHelpWindow(QWidget* parent = nullptr);
};

/// The help picture, 643 x 577 pixels.
QPixmap SearchHelpPicture();
