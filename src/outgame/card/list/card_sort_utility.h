// Filters and orders cards by the one sort option that all card lists share.
#pragma once

#include "data/entity/card/card_detail_param_entity.h"

namespace Lumo {

struct CardSortOption;

struct CardSortUtility {
  using Cards = SharedList<CardDetailParamEntity>;
  // Not the stored `orderType`, where 0 is descending.
  enum class OrderType { ASC, DESC };
  struct Column {
    OrderType order;
    std::string name;  // Of an entity's value, such as "rarity" or "IsInOriginalDeck".
  };
  using Columns = std::vector<Column>;

  static Cards SortAndMultiFilter(const Cards& records, const CardSortOption& option,
                                  const Columns& extensionColumnList = {});
  static Cards MultiFilter(const Cards& records, const CardSortOption& option);
  // The same filter, under the name that the developers' card browser calls.
  static Cards ExecMultiFilter(const Cards& records, const CardSortOption& option) {
    return MultiFilter(records, option);
  }
  // Stable. The extra columns come before those of the sort type.
  static Cards Sort(const Cards& records, const CardSortOption& option, const Columns& extensionColumnList = {});

  // The value that a column of that name orders by, such as "rarity" or "createdTime" in Unix seconds.
  static double ValueOf(const CardDetailParamEntity& card, const std::string& column);

  static bool IsUseAttributeFilter(const CardSortOption& option);
  // Whether the materials of that kind are hidden.
  static bool IsFilterGearMaterial(const CardSortOption& option);
  static bool IsFilterZederirMaterial(const CardSortOption& option);
  static bool isTargetParty(const CardDetailParamEntity& card);
  static bool isTargetAttribute(const CardSortOption& option, const CardDetailParamEntity& card);
  static bool isTargetCharacter(const CardSortOption& option, const CardDetailParamEntity& card);
  // The all-rounder is filter 0.
  static int ToFilterIndex(Attribute attribute);
};

}  // namespace Lumo
