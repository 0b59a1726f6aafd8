// What all web requests share: the pump, the trusted certificate and the state of the network.
#pragma once

#include <string>

namespace Lumo::net {

// Moves every transfer along without blocking. The frame loop calls it.
void Pump();

int TransfersInFlight();
// How many transfers were given up on the wire so far: sent, and ended before their answer had come, as a request
// whose time ran out is.
int TransfersGivenUp();

// Pumps, sleeping until something arrives or the time is up, for runs whose clock waits for the network.
void WaitForTransfers(int milliseconds);

// Trusts the certificates in this PEM file in place of the system's.
void TrustCertificate(std::string pemFile);

// A machine with only loopback counts as online, so this is true unless the network was switched off.
bool IsReachable();

// While it is off, new requests fail without being sent.
void SetReachable(bool reachable);

}  // namespace Lumo::net
