#pragma once

#include <QDialog>
#include <QPixmap>

/// The help window of the drug search: one picture that shows, by examples,
/// how the star and the other pattern signs work in a search text.
class FormStarSearch : public QDialog {
    Q_OBJECT
public:
    explicit FormStarSearch(QWidget* parent = nullptr);
};

/// The help picture, 643 x 577 pixels.
QPixmap StarSearchPicture();
