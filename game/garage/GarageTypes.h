#pragma once

// Registers the role balance tables and their records, the garage button strips, the selection and upgrade
// screens and the property widget.
void RegisterGarageTypes();
