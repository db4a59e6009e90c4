#pragma once

/// The labels of a result card, in child order.
namespace gm::card {

enum Label { nameLabel, crLabel, sizeLabel, typeLabel, sourceLabel, tagLabel, labelCount };

/// How many characters of each label come before its value: the template's caption, and the line
/// feed where one follows it.
constexpr int captionLength[labelCount] = {0, 4, 5, 6, 7, 9};

} // namespace gm::card
