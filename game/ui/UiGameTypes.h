#pragma once

// Registers the UI framework's components, and the neighbours its content and callers need so far.
void RegisterUiGameTypes();
