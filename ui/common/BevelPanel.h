#pragma once
// A plain panel framed by one-pixel bevels: an outer one, and optionally an
// inner one just inside it.

#include <QWidget>

enum class TBevel { None, Raised, Lowered };

class TBevelPanel : public QWidget {
public:
    TBevelPanel(TBevel outer, TBevel inner, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TBevel outer_;
    TBevel inner_;
};
