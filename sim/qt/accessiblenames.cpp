// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
#include "qt/accessiblenames.h"

#include <set>

#include <QLabel>
#include <QWidget>
#include <algorithm>
#include <cstdlib>

#include "qt/textconv.h"

namespace korvel::qt {

namespace {

// How far above a control the label that names it may end.
constexpr int kAboveReach = 30;

bool IsInput(const forms::Control& c) {
  return c.kind() == forms::Kind::Edit || c.kind() == forms::Kind::ComboBox || c.kind() == forms::Kind::Memo;
}

bool IsCaptionedLabel(const PlacedControl& p) {
  return p.control->kind() == forms::Kind::Label && !QString::fromStdString(p.control->caption()).trimmed().isEmpty();
}

bool EndsInColon(const forms::Control& label) { return toQt(label.caption()).trimmed().endsWith(':'); }

// A caption as part of a name: single blanks, no colon at its end.
QString Spoken(const QString& caption) {
  QString text = caption.simplified();
  if (text.endsWith(':')) text.chop(1);
  return text.trimmed();
}

}  // namespace

int FirstLine(const QRect& r) { return r.top() + std::min(r.height(), kLineHeight) / 2; }

InputNaming NameOf(const std::vector<PlacedControl>& placed, const PlacedControl& input, const QString& windowTitle) {
  const QRect& at = input.rect;
  const PlacedControl *nearest = nullptr, *colon = nullptr, *after = nullptr, *above = nullptr, *container = nullptr;
  for (const PlacedControl& p : placed) {
    if (p.control->name() == input.control->parentName()) container = &p;
    if (!p.shown || p.control == input.control) continue;
    const QRect& r = p.rect;
    if (std::abs(FirstLine(r) - FirstLine(at)) <= kRowTolerance) {
      if (r.center().x() < at.left()) {  // before it on its row
        if (!IsCaptionedLabel(p)) continue;
        if (!nearest || r.left() > nearest->rect.left()) nearest = &p;
        if (EndsInColon(*p.control) && (!colon || r.left() > colon->rect.left())) colon = &p;
      } else if (r.center().x() > at.right() && (!after || r.left() < after->rect.left())) {
        after = &p;
      }
    } else if (IsCaptionedLabel(p) && r.bottom() < at.top() && at.top() - r.bottom() <= kAboveReach &&
               r.left() <= at.right() && r.right() >= at.left() && (!above || r.bottom() > above->rect.bottom())) {
      above = &p;
    }
  }
  const PlacedControl* label = colon ? colon : nearest ? nearest : above;
  InputNaming naming{Spoken(toQt(input.control->caption())), label};
  if (!naming.name.isEmpty()) return naming;
  // A unit or a direction after the box completes its row's caption, or
  // the caption of the group box it sits in.
  const QString suffix = after && IsCaptionedLabel(*after) && !EndsInColon(*after->control)
                             ? Spoken(toQt(after->control->caption()))
                             : QString();
  QString caption;
  if (colon || nearest)
    caption = Spoken(toQt(label->control->caption()));
  else if (container && !suffix.isEmpty())
    caption = Spoken(toQt(container->control->caption()));
  else if (above)
    caption = Spoken(toQt(above->control->caption()));
  if (!caption.isEmpty()) {
    naming.name = suffix.isEmpty() ? caption : caption + ' ' + suffix;
  } else if (input.control->kind() == forms::Kind::Memo) {
    naming.name = Spoken(windowTitle);
  }
  return naming;
}

void NameInputs(const std::vector<PlacedControl>& placed, const QString& windowTitle) {
  std::set<const QWidget*> shown;
  for (const PlacedControl& p : placed)
    if (p.shown && p.widget) shown.insert(p.widget);
  for (const PlacedControl& p : placed) {
    if (!p.widget || !IsInput(*p.control)) continue;
    const InputNaming naming = NameOf(placed, p, windowTitle);
    if (p.widget->accessibleName() != naming.name) p.widget->setAccessibleName(naming.name);
    // The label it reads also points at it: some platforms name a list by
    // that relation alone. A label serves the first shown box it captions
    // (a hidden control on the same row does not take it).
    auto* label = naming.label ? qobject_cast<QLabel*>(naming.label->widget) : nullptr;
    if (label && shown.count(p.widget) && (!label->buddy() || !shown.count(label->buddy()))) label->setBuddy(p.widget);
  }
}

}  // namespace korvel::qt
