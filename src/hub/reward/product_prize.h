#pragma once

/// Records a won skin or hat as owned and worn, and dresses the rider on the start line in it. Other kinds of item are
/// no prize. Answers whether the item is on record.
bool GiveProductPrize(int id);
