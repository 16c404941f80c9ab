// Validates a .glb or .gltf file (and the files it refers to) with the
// Khronos glTF validator: prints the issues found and exits 0 only when there
// are no errors and no warnings.
//   node validate_gltf.js NODE_MODULES FILE
'use strict';
const fs = require('fs');
const path = require('path');
const validator = require(path.join(process.argv[2], 'gltf-validator'));
const file = process.argv[3];
const folder = path.dirname(file);
validator
  .validateBytes(new Uint8Array(fs.readFileSync(file)), {
    uri: path.basename(file),
    maxIssues: 50,
    externalResourceFunction: (uri) =>
      new Promise((resolve, reject) => {
        try {
          resolve(new Uint8Array(fs.readFileSync(path.join(folder, decodeURIComponent(uri)))));
        } catch (error) {
          reject(String(error));
        }
      }),
  })
  .then(
    (report) => {
      const issues = report.issues;
      for (const message of issues.messages)
        console.log(`${message.severity} ${message.code} ${message.pointer || ''}: ${message.message}`);
      console.log(`errors: ${issues.numErrors} warnings: ${issues.numWarnings}`);
      process.exit(issues.numErrors === 0 && issues.numWarnings === 0 ? 0 : 1);
    },
    (error) => {
      console.error(String(error));
      process.exit(2);
    });
