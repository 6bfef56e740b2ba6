#pragma once

// Registers the companion plane, its subclasses, its bullets, missile and skills, and their animation bridges.
void RegisterPlaneTypes();
