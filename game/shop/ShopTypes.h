#pragma once

// Registers the paid-goods catalogue, the currency-shortage prompt and the purchase confirmation.
void RegisterShopTypes();
