#pragma once

namespace App {

/// Makes every folder's components known, starts the services, and hands lower folders what they need of higher ones.
void Wire();

}  // namespace App
