#pragma once

// Registers the gift-push entry components, the gift-pack panels, the red packet and the timed VIP offer.
void RegisterGiftTypes();
