#pragma once
// The parameter-page kit. A page declares its structures as field tables, its groups and
// its transfer options in one ZuParaPageDesc; ZuParaPageKit then runs everything the pages
// share: ranges from kvconfig.xml, apply/collect, value slots, the packet hand-over, the
// reply walk, single and chained transfers with timer and retries, batch reports through
// the handler proxy, parameter-file export and import, and the group states.
//
// Kit rules (every page inherits them):
// - a reply is taken only when its 12-bit id equals the request in flight and its vehicle
//   nibble equals the page's vehicle type (other replies are ignored); a structure on its own
//   commands (ZuTransport) takes its own reply and acknowledgement records instead;
// - each group has its own transfer state and may override the page's transfer options and
//   log formats; while a chained or timed transfer runs, every download and upload button of
//   the page is disabled (the chain lock);
// - a structure is uploaded only when the page has filled its copy (download, accepted upload
//   or the applying import pass with a valid object) and, on the registry road, the registry
//   marks it valid; an accepted upload stores the bytes that were sent;
// - a refused upload ends the transfer as a failure; an acknowledgement that does not parse or
//   carries another vehicle type ends it as a failure with the buttons enabled again;
// - after the last time-out the default ends the transfer with a red flash and a failed batch
//   report; a batch upload the page may not make yet reports a failure at once;
// - before a batch upload sends anything, its check (checkTask) names the first structure that
//   could not go out (not uploadable, or a pre-upload refusal with a text) and gathers the
//   pre-upload questions, which the batch asks once for the run;
// - fields, groups and batch steps may be gated by vehicle type, firmware version and a
//   predicate (setVersion re-evaluates them); an inactive field's bytes travel unchanged;
// - a listening structure takes its replies in any state, without state change or report;
// - a family structure (ZuRecordFamily) shows one channel at a time; re-pointing moves its wire
//   id and registry key; showWithoutSync marks nothing filled or valid;
// - a float that is not finite (a field of the table or any float member of the structure's
//   converter table) refuses the whole structure, from the controller or from a file: the
//   fields, copies and registry keep their values and the over-range list names the structure;
// - a value outside its box's range is shown clamped and listed as over-range, but the page copy
//   and the registry keep the bytes that came (from the controller or a file) until the field is
//   edited: showing bytes never runs a value slot;
// - box ranges never pass what the field's wire type carries (× its factor);
// - an import returns false when any structure is missing; its checking pass (realLoad false)
//   changes no widget, page copy or registry entry;
// - a structure's file gate chooses at each export and import whether the file carries it (an
//   export gate may leave it out of the export alone, a required gate decides where a file
//   without it fails the import); the page's own file objects (ZuFileObject) travel beside the structures under the
//   same two passes.
//
// Writing a page (VIBAnalyzeForm in app/telemetry is the worked example):
// - derive from ZuParaPage (zuparapage.h): it keeps the three bases (ZUPrivateWidget,
//   DownUpTaskItem, IMsgHandler) and forwards the shared operations to the kit once:
//   setProtocol, handleMessage -> readyReadGNCMsg -> onReadGNCMsg, onTransTimeOut, the batch
//   operations, save/loadParaFromFile, the import-state trio and retranslate;
// - in the constructor build the widgets under their object names (or a .ui form), fill one
//   ZuParaPageDesc (structures by name from zucat with ZuParaStruct::of, field tables, groups
//   with their chains, batch steps, options, log formats) and call buildKit(desc);
// - fields name their converter member (ZuParaField::member) and their widget kind (shown,
//   combo, check, slideSwitch, radios, bit, openClose, cell, pageSet); a structure kept in the
//   page (ownCopy) reads and writes its file object through its converter table;
// - options start from a preset (ZuTransferOptions::resendingChain(), untimedWithBoxes(key),
//   timed(), resending()) and gates from the named ones (ZuGate::model4Or5(), onVehicles,
//   fromVersion); names may be built at run time (descriptors keep their own copies);
// - a group styles its download and upload buttons and toggles its help tip (help());
// - name the captions (addCaption) and help tips (addHelpTip) that retranslate refreshes;
// - the button slots are one-liners (kit()->startDownload(group), kit()->startUpload(group));
//   write only the departures: derived values, charts (retranslatePage), commands of its own
//   through kit()->port() (dispatch table, expected reply, batch report);
// - the container registers the page with the loop; the page is offered only packages that
//   carry a reply it awaits, and leaves the loop when it is destroyed.
//
// This header is the one a page includes: the vocabulary (zuparafield.h, zuparadesc.h) and the
// runtime that carries it out (zuparakitruntime.h).
#include "zujsonconvert.h"
#include "zuparadesc.h"
#include "zuparakitruntime.h"
