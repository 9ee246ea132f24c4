#pragma once

// What the purchase confirmation confirms: a shop product, or a gold-rush manager seat bought with gems.
enum class PurchaseConfirmType { Shop = 0, ManagerSlot = 1 };
