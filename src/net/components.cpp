/*
 * Registers four component types with one Add call on the caller's registry; a further type is
 * listed here too.
 */
#include "net/components.h"

#include "net/api_payment_request.h"
#include "net/api_request.h"
#include "net/connect_manager.h"
#include "net/payment_connect_manager.h"

namespace hexwatch {

void RegisterNetComponents(ComponentRegistry& registry) {
  registry.Add<ApiRequest, ConnectManager, ApiPaymentRequest, PaymentConnectManager>();
}

}  // namespace hexwatch
