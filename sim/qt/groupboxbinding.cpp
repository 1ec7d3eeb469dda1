#include "qt/groupboxbinding.h"

#include <QGroupBox>

#include "qt/textconv.h"

namespace korvel::qt {

GroupBoxBinding::GroupBoxBinding(forms::GroupBox& group, QWidget* parent, SyncGuard& guard)
    : ControlBinding(group, guard), group_(group), box_(new QGroupBox(parent)) {
  setWidget(box_);
}

QWidget* GroupBoxBinding::container() const { return box_; }

void GroupBoxBinding::applyState() { box_->setTitle(toQt(group_.caption())); }

}  // namespace korvel::qt
