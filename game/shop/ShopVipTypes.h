#pragma once

// Registers the shop and its tabs, the role purchase prompt, the VIP panels, the month card and the flower
// exchange.
void RegisterShopVipTypes();
